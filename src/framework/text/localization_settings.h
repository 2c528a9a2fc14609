#pragma once

#include <string>
#include <vector>

#include "framework/resources/data_asset.h"

namespace Kelvarine {

/// A language is stored by its name, and its column in the text tables is that name in upper case.
enum class SystemLanguage { English = 10, Korean = 23, Unknown = 42 };
BOOST_DESCRIBE_ENUM(SystemLanguage, English, Korean, Unknown)

struct LocalizationData {
    SystemLanguage m_Language = SystemLanguage::Unknown;
    bool m_IsDefault = false;
};
BOOST_DESCRIBE_STRUCT(LocalizationData, (), (m_Language, m_IsDefault))

/// The languages that the game speaks, and the choice among them.
class LocalizationSettings : public DataAsset<LocalizationSettings> {
public:
    static constexpr std::string_view kPREFERENCE_KEY = "Kelvarine_Localization";
    static constexpr std::string_view kASSET_PATH = "Resources";
    static constexpr std::string_view kASSET_NAME = "LocalizationSettings";

    /// The resources keep it from the first use on.
    static LocalizationSettings& Instance();

    /// The player's saved choice, else the device's language if the game speaks it, else the default.
    SystemLanguage GetCurrentLanguage() const { return ChooseLanguage(GetSaveData()); }
    /// The same with that for the saved choice, for when the player's files cannot be opened.
    SystemLanguage ChooseLanguage(std::string_view saved) const;
    std::string GetCurrentLanguageToString() const { return std::string(EnumName(GetCurrentLanguage())); }
    bool IsCurrentLanguage(SystemLanguage language) const { return language == GetCurrentLanguage(); }

    /// Only saves the choice. The texts follow when the game restarts.
    void SetLanguage(SystemLanguage language);

    std::string GetSaveData() const;
    void SaveData(SystemLanguage language);

private:
    bool IsSupported(SystemLanguage language) const;

    std::vector<LocalizationData> m_List;
    SystemLanguage m_Language = SystemLanguage::English;

    BOOST_DESCRIBE_CLASS(LocalizationSettings, (), (), (), (m_List, m_Language))
};

}  // namespace Kelvarine
