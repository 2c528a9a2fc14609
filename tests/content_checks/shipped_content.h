#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/records/item_records.h"
#include "data/records/quest_records.h"
#include "data/records/skill_records.h"
#include "data/records/wave_records.h"

namespace game::content_checks {

struct Text {
    std::string english;
    std::string korean;
};
using TextTable = std::map<int, Text>;

/// The tables and texts as the bake wrote them for the player, without the tests' own content laid over them.
struct ShippedContent {
    static const ShippedContent& Get();
    static std::string GetResourceFolder();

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
    TextTable serverTexts;
    TextTable localTexts;

    /// Keys that the game would pass over in silence: misspelt ones, and values of the wrong type.
    std::vector<std::string> unreadKeys;

    /// Each stage, with the number of its last wave.
    std::map<int, int> GetStages() const;
};

/// The first row whose field `key` equals `value`, or null.
template <class T, class Key, class Value>
const T* Find(const std::vector<T>& rows, Key key, const Value& value) {
    const auto found = std::ranges::find(rows, value, key);
    return found == rows.end() ? nullptr : &*found;
}

/// The rows whose field `key` equals `value`.
template <class T, class Key, class Value>
std::vector<T> Select(std::vector<T> rows, Key key, const Value& value) {
    std::erase_if(rows, [&](const T& row) { return row.*key != value; });
    return rows;
}

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

inline kCLASS_TYPE GetClass(int enemyIndex) {
    return static_cast<kCLASS_TYPE>(enemyIndex / 100);
}

}  // namespace game::content_checks
