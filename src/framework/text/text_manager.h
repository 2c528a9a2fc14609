#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"
#include "framework/text/localization_settings.h"
#include "framework/util/text_extension.h"
#include "framework/util/text_or_member.h"

namespace Kelvarine {

/// Every text that the player reads, by id, in the current language. The local table is part of the application and
/// serves until the bundles are there; the bundle table has all the rest.
///
/// An id that is not in its table reads as an empty text, and is a warning in playtest.
class TextManager final : public SingletonGameObject<TextManager> {
public:
    void LoadLocalTextFile(std::string_view filePath);
    void LoadBundleTextFile(TextOrMember bundleName, std::string_view path, std::string_view extension);
    void DisposeObject() override;

    /// Any arguments fill the text's "{0}", "{1}"…
    std::string GetLocalText(int index, const auto&... arguments) const {
        return Format(Find(m_DicLocalText, index, "local"), arguments...);
    }
    std::string GetBundleText(int index, const auto&... arguments) const {
        return Format(Find(m_DicBundleText, index, "server"), arguments...);
    }

    /// One text of a local table in that language, which needs no table loaded.
    static std::string ReadLocalText(std::string_view filePath, int index, SystemLanguage language);

    /// Both ends are included.
    std::string GetRandomLocalText(int min, int max) const;
    std::string GetRandomBundleText(int min, int max) const;

private:
    using Table = std::map<int, std::string>;

    static std::string_view Find(const Table& table, int index, std::string_view tableName);

    Table m_DicLocalText;
    Table m_DicBundleText;
};

/// Short for `TextManager::Instance().GetBundleText`, which screens say all the time.
std::string BundleText(int index, const auto&... arguments) {
    return TextManager::Instance().GetBundleText(index, arguments...);
}

std::string LocalText(int index, const auto&... arguments) {
    return TextManager::Instance().GetLocalText(index, arguments...);
}

}  // namespace Kelvarine
