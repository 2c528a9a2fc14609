#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <fmt/core.h>

#include "data/records/item_records.h"
#include "data/records/quest_records.h"
#include "data/records/skill_records.h"
#include "data/records/wave_records.h"

namespace game {

/// One text of the server's text table, in both of its languages.
struct TextColumnsData {
    std::string ENGLISH;
    std::string KOREAN;
};
BOOST_DESCRIBE_STRUCT(TextColumnsData, (), (ENGLISH, KOREAN))

/// A row of STRING_SERVER as it is written.
struct ServerTextData {
    int INDEX = 0;
    TextColumnsData SCRIPT;
};
BOOST_DESCRIBE_STRUCT(ServerTextData, (), (INDEX, SCRIPT))

/// The rule tables of one set of content, each read into its records.
struct RuleTables {
    std::vector<HeroInfoData> heroes;
    std::vector<SkillInfoData> skills;
    std::vector<BuffInfoData> buffs;
    std::vector<TalentInfoData> talents;
    std::vector<UnitData> summons;
    std::vector<PatternInfoData> waves;
    std::vector<EnemyPositionData> positions;
    std::vector<EnemyInfoData> enemies;
    std::vector<AbilityData> abilities;
    std::vector<ChestInfoData> chests;
    std::vector<RelicInfoData> relics;
    std::vector<RelicLevelUpData> relicLevels;
    std::vector<ItemInfoData> goods;
    std::vector<ShopData> products;
    std::vector<QuestMainData> hunts;
    std::vector<QuestSubData> killRewards;
    std::vector<AchievementData> achievements;
    std::vector<EnemyDropItemData> enemyDrops;
    std::vector<StageValueData> stageValues;
    std::vector<ValueData> values;
    std::vector<ServerTextData> serverTextRows;

    /// Each stage, with the number of its last wave.
    std::map<int, int> GetStages() const;
};

/// Holds a set of rule tables to everything that the game takes for granted when it plays them: each table reads into
/// its records with nothing left over and nothing of the wrong type, every stage has its waves and every wave its
/// enemies, every reference finds its row, and the rules that the designers keep to hold. The build's own tables are
/// held to it by the tests, and a downloaded or cached set by the content check, which plays none that fails.
class TableCheck {
public:
    /// The longest text that a label may be given, in either language. A text of the server's table lies on a screen
    /// as it is, and every label lays its text out whole.
    static constexpr std::size_t kMOST_TEXT_CHARACTERS = 1000;
    /// The largest table that is read, and the most rows that it is read into: what a table takes once read grows with
    /// its text, at many times its size where its values are small, and with its rows, each a whole record even where
    /// it is written as "{}". Every table is held at once.
    static constexpr std::size_t kMOST_TABLE_BYTES = 1 << 20;
    static constexpr std::size_t kMOST_TABLE_ROWS = 10000;
    /// Characters, not bytes: a Korean one takes three.
    static std::size_t CountCharacters(std::string_view text);

    /// The text of the table of that name, such as "HERO_INFO", or nothing when the set lacks it.
    using Source = std::function<std::optional<std::string>(const std::string& table)>;

    /// Reads and checks the whole set. A set that does not read is not held to the rules.
    explicit TableCheck(const Source& source);

    /// One line for each fault, which names the table or the row. Empty when the set can be played.
    const std::vector<std::string>& GetFaults() const { return m_Faults; }
    const RuleTables& GetTables() const { return m_Tables; }

private:
    template <class T>
    void Read(const Source& source, const std::string& name, bool mayBeEmpty, std::vector<T>& rows);

    void CheckStages();
    void CheckWaves();
    void CheckFormations();
    void CheckEnemies();
    void CheckAbilities();
    void CheckSkillSpeed();

    void CheckHeroes();
    void CheckSkills();
    void CheckBuffEvents();
    void CheckBuffs();
    void CheckGhosts();
    void CheckBuffKinds();
    void CheckRelics();
    void CheckTalents();

    void CheckChests();
    void CheckRelicSources();
    void CheckGoods();
    void CheckProducts();
    void CheckQuests();
    void CheckAchievements();
    void CheckTexts();

    /// Whether the player's inventory can hold it.
    bool IsItem(int code) const;

    /// Notes a fault unless `holds`. The text is put together only for a fault.
    template <class... Arguments>
    bool Expect(bool holds, fmt::format_string<Arguments...> fault, Arguments&&... arguments) {
        if (!holds && !IsFull()) Fail(fmt::format(fault, std::forward<Arguments>(arguments)...));
        return holds;
    }
    void Fail(std::string fault);
    /// A hostile set could otherwise fill the log with a line for every row, and keep the player waiting for them.
    bool IsFull() const { return m_Faults.size() >= kMOST_FAULTS; }

    static constexpr std::size_t kMOST_FAULTS = 50;

    RuleTables m_Tables;
    std::vector<std::string> m_Faults;
};

/// The text of a rule table in the loaded scripts bundle: a source for TableCheck.
std::optional<std::string> ReadLoadedTable(const std::string& table);

/// The first row whose field `key` equals `value`, or null.
template <class T, class Key, class Value>
const T* FindFirst(const std::vector<T>& rows, Key key, const Value& value) {
    const auto found = std::ranges::find(rows, value, key);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace game
