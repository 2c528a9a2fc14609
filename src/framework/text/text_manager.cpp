/*
 * Reads text tables from JSON into maps from id to text and answers lookups from them. Each load
 * picks one language's column, so a table stays in the language that was current when it was
 * loaded. Lookups go through Find, whose result the header's templates format into a new string.
 */
#include "framework/text/text_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/localization_settings.h"

namespace Kelvarine {
namespace {

struct StringData {
    // These names are the keys of the JSON record, because FromJson fills the fields by name.
    int INDEX = 0;
    std::string STRING;
};
BOOST_DESCRIBE_STRUCT(StringData, (), (INDEX, STRING))

/// Of two texts with one id the first holds, as in the rule tables.
std::map<int, std::string> ReadTable(const std::shared_ptr<TextAsset>& file,
                                     SystemLanguage language = LocalizationSettings::Instance().GetCurrentLanguage()) {
    // Korean, for example, is read from the column "KOREAN".
    const std::string column = TextExtension::ToUpper(EnumName(language));
    // A missing file or a text that is not JSON is replaced by a default Json, so the load itself
    // does not fail here.
    const Json records = file ? Json::Parse(file->text).value_or(Json()) : Json();

    std::map<int, std::string> table;
    for (const Json& record : records.Items()) {
        const Json* script = record.Find("SCRIPT");
        if (!script) continue;
        StringData data;
        FromJson(record, data);
        // The text lies one level down: {"INDEX": 7, "SCRIPT": {"KOREAN": "..."}} gives entry 7
        // the value under "KOREAN".
        data.STRING = (*script)[column].AsString();
        table.emplace(data.INDEX, std::move(data.STRING));
    }
    return table;
}

}  // namespace

void TextManager::LoadLocalTextFile(std::string_view filePath) {
    // The new table replaces the old one whole; nothing is merged.
    m_DicLocalText = ReadTable(ResourceManager::Instance().LoadResource<TextAsset>(filePath));
}

std::string TextManager::ReadLocalText(std::string_view filePath, int index, SystemLanguage language) {
    // Passing the language keeps the default argument from being evaluated, so neither the
    // settings asset nor the saved choice is touched. The file is parsed at each call, and a
    // missing id gives an empty text without a warning.
    const auto table = ReadTable(ResourceManager::Instance().LoadResource<TextAsset>(filePath), language);
    const auto found = table.find(index);
    return found == table.end() ? "" : found->second;
}

void TextManager::LoadBundleTextFile(TextOrMember bundleName, std::string_view path, std::string_view extension) {
    m_DicBundleText = ReadTable(ResourceManager::Instance().LoadBundle<TextAsset>(bundleName, path, extension));
}

void TextManager::DisposeObject() {
    m_DicLocalText.clear();
    m_DicBundleText.clear();
    SingletonGameObject::DisposeObject();
}

std::string TextManager::GetRandomLocalText(int min, int max) const {
    return GetLocalText(Random::Int(min, max));
}

std::string TextManager::GetRandomBundleText(int min, int max) const {
    return GetBundleText(Random::Int(min, max));
}

std::string_view TextManager::Find(const Table& table, int index, std::string_view tableName) {
    // The view points into the table, so it must be used before the table is reloaded or cleared.
    if (const auto found = table.find(index); found != table.end()) return found->second;
    Warn(Format("missing {0} text {1}", tableName, index));
    return {};
}

}  // namespace Kelvarine
