/*
 * Keeps the hero side of the player record in m_UserData: levels, skill points, skill and buff
 * trees, and talents. Getters look rows up and fall back to a starting value when there is none,
 * while the level-up methods add the row they need. HeroLevelUp earns the points that
 * SpendSkillPoint turns into skill or buff levels. Changes stay in memory; NetworkManager calls
 * these methods and then saves.
 */
#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/data_manager.h"

namespace game {
namespace {

// A missing row counts as level 1, and the flag leaves that first level out: no row gives 1, or 0
// with the flag; a stored 3 gives 3, or 2.
int GetLevelInTree(const Rows<UserSkillData>& tree, int heroIndex, int index, bool isOnlyUpgradeLevel) {
    const auto hero = FindRow(tree, &UserSkillData::HERO_INDEX, heroIndex);
    const auto row = hero ? FindRow(hero->LEVEL, &UserSkillLevelData::INDEX, index) : nullptr;
    const int level = row ? row->LEVEL : 1;
    return isOnlyUpgradeLevel ? ClampedSubtract(level, 1) : level;
}

}  // namespace

int DataManager::GetHeroLevel(int index) const {
    const auto hero = FindRow(m_UserData.HERO, &UserHeroData::INDEX, index);
    return hero ? hero->LEVEL : 1;
}

int DataManager::GetHeroSP(int index) const {
    const auto hero = FindRow(m_UserData.HERO, &UserHeroData::INDEX, index);
    return hero ? hero->SP : 0;
}

bool DataManager::HasHeroSP() const {
    return std::ranges::any_of(m_UserData.HERO, [](const auto& hero) { return hero->SP != 0; });
}

// Adds the hero's row when there is none, so unlike the getters above it can grow the record.
Row<UserHeroData> DataManager::GetHeroData(int index) {
    return FindOrAddRow(m_UserData.HERO, &UserHeroData::INDEX, index);
}

void DataManager::HeroLevelUp(const UserHeroData& data) {
    const auto hero = GetHeroData(data.INDEX);
    Increase(hero->LEVEL);
    // Tested after the increase, so the point belongs to the level just reached, when that is a
    // multiple of the interval.
    if (hero->LEVEL % Constants::kVALUE_OBTAIN_SP_INTERVAL == 0) Increase(hero->SP);
}

bool DataManager::IsUseYellowUnlock() const {
    return m_UserData.STAGE_NO >= Constants::kVALUE_YELLOW_UNLOCK_STAGE_NO;
}

bool DataManager::IsHeroLevelUpPossible() const {
    const InGameManager& rules = InGameManager::Instance();
    // Heroes without a row in the record are not considered.
    return std::ranges::any_of(m_UserData.HERO, [&](const auto& hero) {
        if (IsHeroLocked(hero->INDEX)) return false;
        return hero->LEVEL != rules.GetHeroMaxLevel(hero->INDEX) &&
               HasItem(Constants::kITEM_GOLD, rules.GetHeroUpgradePrice(hero->INDEX, hero->LEVEL));
    });
}

int DataManager::GetSkillLevel(int heroIndex, int skillIndex, bool isOnlyUpgradeLevel) const {
    return GetLevelInTree(m_UserData.SKILL, heroIndex, skillIndex, isOnlyUpgradeLevel);
}

int DataManager::GetBuffLevel(int heroIndex, int buffIndex, bool isOnlyUpgradeLevel) const {
    return GetLevelInTree(m_UserData.BUFF, heroIndex, buffIndex, isOnlyUpgradeLevel);
}

void DataManager::HeroSkillLevelUp(int heroIndex, int skillIndex) {
    SpendSkillPoint(m_UserData.SKILL, heroIndex, skillIndex);
}

void DataManager::HeroBuffLevelUp(int heroIndex, int skillIndex) {
    SpendSkillPoint(m_UserData.BUFF, heroIndex, skillIndex);
}

void DataManager::SpendSkillPoint(Rows<UserSkillData>& tree, int heroIndex, int index) {
    // Without a point nothing changes, and no row is added to the tree.
    if (!HasHeroSP(heroIndex)) return;
    --GetHeroData(heroIndex)->SP;
    const auto hero = FindOrAddRow(tree, &UserSkillData::HERO_INDEX, heroIndex);
    Increase(FindOrAddRow(hero->LEVEL, &UserSkillLevelData::INDEX, index)->LEVEL);
}

// True while the hero is still below NEED_LEVEL; false when no data is found for the skill.
bool DataManager::IsUnlockSkill(int heroIndex, int skillIndex) const {
    const auto skill = InGameManager::Instance().GetActiveSkillData(heroIndex, skillIndex);
    return skill && GetHeroLevel(heroIndex) < skill->NEED_LEVEL;
}

bool DataManager::IsUnlockBuff(int heroIndex, int buffIndex) const {
    const auto buff = InGameManager::Instance().GetBuffSkillData(heroIndex, buffIndex);
    return buff && GetHeroLevel(heroIndex) < buff->NEED_LEVEL;
}

int DataManager::GetTalentLevel(int index) const {
    const auto talent = FindRow(m_UserData.TALENT, &UserSkillLevelData::INDEX, index);
    return talent ? talent->LEVEL : 0;
}

void DataManager::TalentLevelUp(const TalentInfoData& data) {
    // Worked out before the row is added, so a first talent goes from 0 to 1 whatever a new row
    // starts with.
    const int level = ClampedAdd(GetTalentLevel(data.INDEX), 1);
    FindOrAddRow(m_UserData.TALENT, &UserSkillLevelData::INDEX, data.INDEX)->LEVEL = level;
}

}  // namespace game
