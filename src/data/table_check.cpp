#include "data/table_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/record.h"
#include "framework/resources/resource_manager.h"

namespace game {
namespace {

using engine::Json;

// Deeper than any record goes, and shallow enough for the stack.
constexpr int kDEEPEST_VALUE = 8;
// Beyond it a number fits no field of a record.
constexpr double kLARGEST_FLOAT = std::numeric_limits<float>::max();

/// Notes whatever the designer wrote that did not arrive in the records: misspelt keys, values of the wrong type, rows
/// that are not records.
void FindUnread(const Json& written, const Json& read, const std::string& where, int depth,
                std::vector<std::string>& unread) {
    if (depth > kDEEPEST_VALUE) {
        unread.push_back(where);
    } else if (written.IsObject()) {
        for (const auto& [key, value] : written.Members()) {
            FindUnread(value, read[key], where + "." + key, depth + 1, unread);
        }
    } else if (written.IsArray()) {
        for (std::size_t i = 0; i < written.Items().size(); ++i) {
            FindUnread(written.At(i), read.At(i), where + "[" + std::to_string(i) + "]", depth + 1, unread);
        }
    } else if (written.IsNumber() ? !read.IsNumber() || std::abs(written.AsDouble()) > kLARGEST_FLOAT ||
                                        written.AsFloat() != read.AsFloat()
                                  : written != read) {
        unread.push_back(where);
    }
}

/// Notes every enumeration field whose number names no member.
template <class T>
void FindStrangers(const T& value, const std::string& where, std::vector<std::string>& strangers) {
    if constexpr (engine::Enum<T>) {
        if (engine::EnumName(value).empty()) strangers.push_back(where);
    } else if constexpr (engine::List<T>) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            FindStrangers(value[i], where + "[" + std::to_string(i) + "]", strangers);
        }
    } else if constexpr (engine::Record<T>) {
        engine::ForEachField(value, [&](std::string_view name, const auto& field) {
            FindStrangers(field, where + "." + std::string(name), strangers);
        });
    }
}

}  // namespace

std::optional<std::string> ReadLoadedTable(const std::string& table) {
    using namespace Kelvarine;
    const auto file = ResourceManager::Instance().LoadBundle<TextAsset>(kBUNDLE::Scripts, "Scripts/" + table, ".json");
    return file ? std::optional(file->text) : std::nullopt;
}

std::map<int, int> RuleTables::GetStages() const {
    std::map<int, int> stages;
    for (const PatternInfoData& wave : waves) stages[wave.STAGE] = std::max(stages[wave.STAGE], wave.WAVE);
    return stages;
}

TableCheck::TableCheck(const Source& source) {
    RuleTables& tables = m_Tables;
    Read(source, "HERO_INFO", tables.heroes);
    Read(source, "SKILL_INFO", tables.skills);
    Read(source, "BUFF_INFO", tables.buffs);
    Read(source, "TALENT_INFO", tables.talents);
    Read(source, "UNIT_INFO", tables.summons);
    Read(source, "PATTERN_INFO", tables.waves);
    Read(source, "ENEMY_POSITION", tables.positions);
    Read(source, "ENEMY_INFO", tables.enemies);
    Read(source, "ENEMY_DROP_ITEM", tables.enemyDrops);
    Read(source, "STAGE_VALUE", tables.stageValues);
    Read(source, "ABILITY_INFO", tables.abilities);
    Read(source, "CHEST_INFO", tables.chests);
    Read(source, "RELIC_INFO", tables.relics);
    Read(source, "ITEM_INFO", tables.goods);
    Read(source, "RELIC_LEVELUP", tables.relicLevels);
    Read(source, "SHOP", tables.products);
    Read(source, "VALUE", tables.values);
    Read(source, "QUEST_MAIN", tables.hunts);
    Read(source, "QUEST_SUB", tables.killRewards);
    Read(source, "ACHIEVEMENT", tables.achievements);
    Read(source, "STRING_SERVER", tables.serverTextRows);
    if (!m_Faults.empty()) return;

    CheckStages();
    CheckWaves();
    CheckFormations();
    CheckEnemies();
    CheckAbilities();
    CheckSkillSpeed();

    CheckHeroes();
    CheckSkills();
    CheckBuffEvents();
    CheckBuffs();
    CheckGhosts();
    CheckBuffKinds();
    CheckRelics();
    CheckTalents();

    CheckChests();
    CheckRelicSources();
    CheckGoods();
    CheckProducts();
    CheckQuests();
    CheckAchievements();
}

template <class T>
void TableCheck::Read(const Source& source, const std::string& name, std::vector<T>& rows) {
    const std::optional<std::string> text = source(name);
    if (!Expect(text.has_value(), "{}: the table is missing", name)) return;
    const std::optional<Json> written = Json::Parse(*text);
    if (!Expect(written && written->IsArray(), "{}: the table is not a JSON list", name)) return;

    engine::FromJson(*written, rows);
    std::vector<std::string> unread;
    FindUnread(*written, engine::ToJson(rows), name, 0, unread);
    for (const std::string& where : unread) Fail(where + ": the key is unknown, or its value of the wrong type");
    std::vector<std::string> strangers;
    FindStrangers(rows, name, strangers);
    for (const std::string& where : strangers) Fail(where + ": the number names no kind");
}

void TableCheck::Fail(std::string fault) {
    if (!IsFull()) m_Faults.push_back(std::move(fault));
}

}  // namespace game
