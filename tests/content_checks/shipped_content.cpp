#include "content_checks/shipped_content.h"

#include <optional>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "engine/core/record.h"

namespace game::content_checks {
namespace {

using engine::Json;

Json Parse(const std::optional<std::string>& bytes, const std::string& name) {
    const std::optional<Json> json = bytes ? Json::Parse(*bytes) : std::nullopt;
    if (!json) throw std::runtime_error(name + " is missing from the baked content");
    return *json;
}

Json ReadResource(const std::string& name) {
    return Parse(engine::ReadFile(ShippedContent::GetResourceFolder() + name + ".json"), name);
}

/// Lists whatever the designer wrote that did not arrive in the records.
void FindUnread(const Json& written, const Json& read, const std::string& where, std::vector<std::string>& unread) {
    if (written.IsObject()) {
        for (const auto& [key, value] : written.Members()) FindUnread(value, read[key], where + "." + key, unread);
    } else if (written.IsArray()) {
        for (std::size_t i = 0; i < written.Items().size(); ++i) {
            FindUnread(written.At(i), read.At(i), where + "[" + std::to_string(i) + "]", unread);
        }
    } else if (written.IsNumber() ? !read.IsNumber() || written.AsFloat() != read.AsFloat() : written != read) {
        unread.push_back(where);
    }
}

TextTable ToTexts(const Json& rows) {
    TextTable texts;
    for (const Json& row : rows.Items()) {
        texts[row["INDEX"].AsInt()] = {row["SCRIPT"]["ENGLISH"].AsString(), row["SCRIPT"]["KOREAN"].AsString()};
    }
    return texts;
}

ShippedContent Load() {
    const auto bundle =
        engine::Bundle::Open(engine::ReadFile(ASSET_FOLDER "/shipped/AOS/scripts").value_or(std::string()));
    if (!bundle) throw std::runtime_error("the scripts bundle is not baked");
    const std::string folder = ReadResource("AssetBundleConstants")["BundleTargetDirectory"].AsString() + "Scripts/";
    const auto readScript = [&](const std::string& name) { return Parse(bundle->Read(folder + name + ".json"), name); };

    ShippedContent content;
    const auto load = [&](const std::string& name, auto&& rows) {
        const Json written = readScript(name);
        engine::FromJson(written, rows);
        FindUnread(written, engine::ToJson(rows), name, content.unreadKeys);
    };
    load("HERO_INFO", content.heroes);
    load("SKILL_INFO", content.skills);
    load("BUFF_INFO", content.buffs);
    load("TALENT_INFO", content.talents);
    load("UNIT_INFO", content.summons);
    load("PATTERN_INFO", content.waves);
    load("ENEMY_POSITION", content.positions);
    load("ENEMY_INFO", content.enemies);
    load("ABILITY_INFO", content.abilities);
    load("CHEST_INFO", content.chests);
    load("RELIC_INFO", content.relics);
    load("RELIC_LEVELUP", content.relicLevels);
    load("ITEM_INFO", content.goods);
    load("SHOP", content.products);
    load("QUEST_MAIN", content.hunts);
    load("QUEST_SUB", content.killRewards);
    load("ACHIEVEMENT", content.achievements);
    load("ENEMY_DROP_ITEM", std::vector<EnemyDropItemData>());
    load("STAGE_VALUE", std::vector<StageValueData>());
    load("VALUE", std::vector<ValueData>());
    content.serverTexts = ToTexts(readScript("STRING_SERVER"));
    content.localTexts = ToTexts(ReadResource("Scripts/STRING_LOCAL"));
    return content;
}

}  // namespace

const ShippedContent& ShippedContent::Get() {
    static const ShippedContent content = Load();
    return content;
}

std::string ShippedContent::GetResourceFolder() {
    return ASSET_FOLDER "/resources/";
}

std::map<int, int> ShippedContent::GetStages() const {
    std::map<int, int> stages;
    for (const PatternInfoData& wave : waves) stages[wave.STAGE] = std::max(stages[wave.STAGE], wave.WAVE);
    return stages;
}

}  // namespace game::content_checks
