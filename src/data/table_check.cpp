/*
 * Reads the rule tables into records and gathers a line for each fault found. Each table's text
 * comes from a source, is parsed as JSON and fills its records, which are then compared with the
 * JSON they came from, so that a value lost or altered on the way shows up. The rule checks run
 * over the filled tables only when that first pass noted no fault. ReadLoadedTable is such a
 * source, backed by the scripts bundle.
 */
#include "data/table_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/record.h"
#include "framework/resources/resource_manager.h"

namespace game {
namespace {

using engine::Json;

// Whether a table may be empty: only those that nothing reads.
constexpr bool kMAY_BE_EMPTY = true;
constexpr bool kNEEDS_ROWS = false;
// Beyond it a number fits no field of a record.
constexpr double kLARGEST_FLOAT = std::numeric_limits<float>::max();

/// Appends a step to the place of a value, such as "PATTERN_INFO[3].PATTERN", and takes it back when it goes.
class Step {
public:
    // The length is taken before the text is appended, so the destructor cuts off exactly this
    // step. All steps of one walk share the one string, so they have to end in the reverse order
    // of their making, which nested scopes ensure.
    Step(std::string& where, std::string_view key) : m_Where(where), m_Length(where.size()) {
        where.append(".").append(key);
    }
    Step(std::string& where, std::size_t index) : m_Where(where), m_Length(where.size()) {
        where.append("[").append(std::to_string(index)).append("]");
    }
    // A copy would cut the shared string a second time, at a moment when it may hold something
    // else.
    Step(const Step&) = delete;
    ~Step() { m_Where.resize(m_Length); }

private:
    std::string& m_Where;
    std::size_t m_Length;
};

/// Notes whatever the designer wrote that did not arrive in the records as it was written: misspelt keys, values of the
/// wrong type or out of range, rows that are not records. A number counts as arrived when it is the same in single
/// precision.
template <class T>
void FindUnread(const Json& written, const T& value, std::string& where, std::vector<std::string>& unread) {
    if constexpr (engine::SharedPointer<T>) {
        value ? FindUnread(written, *value, where, unread) : unread.push_back(where);
    } else if constexpr (engine::List<T>) {
        if (!written.IsArray()) return unread.push_back(where);
        // Goes by what was written, so an item that has no counterpart in the list is noted
        // instead of being read past the end.
        for (std::size_t i = 0; i < written.Items().size(); ++i) {
            const Step step(where, i);
            i < value.size() ? FindUnread(written.At(i), value[i], where, unread) : unread.push_back(where);
        }
    } else if constexpr (engine::Record<T>) {
        if (!written.IsObject()) return unread.push_back(where);
        // Only written keys are visited: a key that was left out is no fault here, and its field
        // keeps its default.
        for (const auto& [key, member] : written.Members()) {
            const Step step(where, key);
            bool isField = false;
            // A derived field and the base's that it hides both read the key.
            engine::ForEachField(value, [&](std::string_view name, const auto& field) {
                if (name != key) return;
                isField = true;
                FindUnread(member, field, where, unread);
            });
            if (!isField) unread.push_back(where);
        }
    } else if constexpr (std::same_as<T, Json>) {
        if (written != value) unread.push_back(where);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!written.IsString() || written.AsString() != value) unread.push_back(where);
    } else if constexpr (std::same_as<T, bool>) {
        if (!written.IsBool() || written.AsBool() != value) unread.push_back(where);
    } else {
        double number = 0;
        if constexpr (engine::Enum<T>) {
            number = static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
        } else {
            number = static_cast<double>(value);
        }
        // The order matters: the number is converted to a float only once it is known to be a
        // number within range. A written 0.1 matches a float field, though the two differ as
        // doubles, while 2.5 matches no whole-number field.
        if (!written.IsNumber() || std::abs(written.AsDouble()) > kLARGEST_FLOAT ||
            written.AsFloat() != static_cast<float>(number)) {
            unread.push_back(where);
        }
    }
}

/// Notes every enumeration field whose number names no member, also where the key was left out.
template <class T>
void FindStrangers(const T& value, std::string& where, std::vector<std::string>& strangers) {
    // Walks the records and not the JSON, which is how a left-out key is caught: a BuffStatData
    // without TYPE holds 0, and its members start at 1. Gaps count too, such as 4 in that
    // enumeration. A left-out IF_TYPE passes, as 0 is RepeatDelay.
    if constexpr (engine::Enum<T>) {
        if (engine::EnumName(value).empty()) strangers.push_back(where);
    } else if constexpr (engine::List<T>) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Step step(where, i);
            FindStrangers(value[i], where, strangers);
        }
    } else if constexpr (engine::Record<T>) {
        engine::ForEachField(value, [&](std::string_view name, const auto& field) {
            if constexpr (engine::Enum<std::remove_cvref_t<decltype(field)>> ||
                          engine::List<std::remove_cvref_t<decltype(field)>> ||
                          engine::Record<std::remove_cvref_t<decltype(field)>>) {
                const Step step(where, name);
                FindStrangers(field, where, strangers);
            }
        });
    }
}

}  // namespace

// Gives nothing when the bundle has no such file, which Read then notes as a missing table.
std::optional<std::string> ReadLoadedTable(const std::string& table) {
    using namespace Kelvarine;
    const auto file = ResourceManager::Instance().LoadBundle<TextAsset>(kBUNDLE::Scripts, "Scripts/" + table, ".json");
    return file ? std::optional(file->text) : std::nullopt;
}

std::map<int, int> RuleTables::GetStages() const {
    std::map<int, int> stages;
    // A stage met for the first time starts at 0. Waves 1, 3 and 2 of stage 4 give 3, whatever
    // their order; a gap between waves does not show in the result.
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
    // A table that failed to read may be empty or half filled, and the checks below would blame
    // rows for references that were merely never read.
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
    CheckTexts();
}

// Each test that returns early guards the step after it: the text is there before it is measured,
// small enough before it is parsed, and a list before its items are counted. An empty table does
// not return, since there is simply nothing to compare.
template <class T>
void TableCheck::Read(const Source& source, const std::string& name, bool mayBeEmpty, std::vector<T>& rows) {
    const std::optional<std::string> text = source(name);
    if (!Expect(text.has_value(), "{}: the table is missing", name)) return;
    if (!Expect(text->size() <= kMOST_TABLE_BYTES, "{}: the table has more than {} bytes", name, kMOST_TABLE_BYTES)) {
        return;
    }
    const std::optional<Json> written = Json::Parse(*text);
    if (!Expect(written && written->IsArray(), "{}: the table is not a JSON list", name)) return;
    Expect(mayBeEmpty || !written->Items().empty(), "{}: the table is empty", name);
    // The byte limit alone would not do: 1,048,576 bytes have room for about 349,000 rows written
    // as "{}" with a comma. Counted before FromJson, so that no record is made for them.
    if (!Expect(written->Items().size() <= kMOST_TABLE_ROWS, "{}: the table has more than {} rows", name,
                kMOST_TABLE_ROWS)) {
        return;
    }

    // Nothing here asks whether the conversion succeeded; misfits come to light in the comparison
    // below.
    engine::FromJson(*written, rows);
    std::string where = name;
    std::vector<std::string> unread;
    FindUnread(*written, rows, where, unread);
    for (const std::string& place : unread) Fail(place + ": the key is unknown, or its value of the wrong type");
    std::vector<std::string> strangers;
    // The place is back to the bare table name by now, because every Step of the first walk has
    // removed its own part.
    FindStrangers(rows, where, strangers);
    for (const std::string& place : strangers) Fail(place + ": the number names no kind");
}

// The bytes EA B0 80 of one Korean syllable count as 1: the top two bits of the last two are 10,
// which marks a continuation. The text is not checked for being valid UTF-8.
std::size_t TableCheck::CountCharacters(std::string_view text) {
    // Every byte of UTF-8 but those that go on a character starts one.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }));
}

void TableCheck::CheckTexts() {
    for (const ServerTextData& row : m_Tables.serverTextRows) {
        for (const std::string* text : {&row.SCRIPT.ENGLISH, &row.SCRIPT.KOREAN}) {
            Expect(CountCharacters(*text) <= kMOST_TEXT_CHARACTERS,
                   "STRING_SERVER {}: a text of more than {} characters", row.INDEX, kMOST_TEXT_CHARACTERS);
        }
    }
}

// Faults beyond the limit are dropped silently. Expect tests the limit as well, to save the
// formatting, but Read also calls this directly with a line for each place it found.
void TableCheck::Fail(std::string fault) {
    if (!IsFull()) m_Faults.push_back(std::move(fault));
}

}  // namespace game
