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
// Whether a table may be empty: only those that nothing reads.
constexpr bool kMAY_BE_EMPTY = true;
constexpr bool kNEEDS_ROWS = false;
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
    Read(source, "HERO_INFO", kNEEDS_ROWS, tables.heroes);
    Read(source, "SKILL_INFO", kNEEDS_ROWS, tables.skills);
    Read(source, "BUFF_INFO", kNEEDS_ROWS, tables.buffs);
    Read(source, "TALENT_INFO", kNEEDS_ROWS, tables.talents);
    Read(source, "UNIT_INFO", kNEEDS_ROWS, tables.summons);
    Read(source, "PATTERN_INFO", kNEEDS_ROWS, tables.waves);
    Read(source, "ENEMY_POSITION", kNEEDS_ROWS, tables.positions);
    Read(source, "ENEMY_INFO", kNEEDS_ROWS, tables.enemies);
    Read(source, "ENEMY_DROP_ITEM", kMAY_BE_EMPTY, tables.enemyDrops);
    Read(source, "STAGE_VALUE", kMAY_BE_EMPTY, tables.stageValues);
    Read(source, "ABILITY_INFO", kNEEDS_ROWS, tables.abilities);
    Read(source, "CHEST_INFO", kNEEDS_ROWS, tables.chests);
    Read(source, "RELIC_INFO", kNEEDS_ROWS, tables.relics);
    Read(source, "ITEM_INFO", kNEEDS_ROWS, tables.goods);
    Read(source, "RELIC_LEVELUP", kNEEDS_ROWS, tables.relicLevels);
    Read(source, "SHOP", kNEEDS_ROWS, tables.products);
    Read(source, "VALUE", kMAY_BE_EMPTY, tables.values);
    Read(source, "QUEST_MAIN", kNEEDS_ROWS, tables.hunts);
    Read(source, "QUEST_SUB", kNEEDS_ROWS, tables.killRewards);
    Read(source, "ACHIEVEMENT", kNEEDS_ROWS, tables.achievements);
    Read(source, "STRING_SERVER", kNEEDS_ROWS, tables.serverTextRows);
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
void TableCheck::Read(const Source& source, const std::string& name, bool mayBeEmpty, std::vector<T>& rows) {
    const std::optional<std::string> text = source(name);
    if (!Expect(text.has_value(), "{}: the table is missing", name)) return;
    const std::optional<Json> written = Json::Parse(*text);
    if (!Expect(written && written->IsArray(), "{}: the table is not a JSON list", name)) return;
    Expect(mayBeEmpty || !written->Items().empty(), "{}: the table is empty", name);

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
