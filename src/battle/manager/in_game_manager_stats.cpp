/*
 * Works out hero, enemy and talent figures from the static tables and the levels held by
 * DataManager. Most methods find a row by its INDEX and take a percentage of a base; a missing row
 * falls back to null, 0 or, for the maximum level, 1. GetTalentValue supplies the percentage by
 * which the talent methods raise an amount or shorten a time.
 */
#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/data_manager.h"
#include "data/weighted_choice.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {
namespace {

using kTALENT = TalentInfoData::kTYPE;

/// Only whole seconds come off, and a duration that would turn negative lasts one frame.
float Shorten(float seconds, float percent) {
    // Taking 20 percent off 10.5 seconds would be 2.1, but only 2 come off and 8.5 remain.
    const float shortened = seconds - static_cast<float>(PercentOf(percent, seconds));
    // With no percentage the input is returned as it came, even if negative. A result of exactly 0
    // also stays 0.
    return percent != 0 && shortened < 0 ? engine::Time::Delta() : shortened;
}

}  // namespace

const Rows<HeroInfoData>& InGameManager::GetHeroList(int rndPosition) {
    // This writes SORT into the shared rows and reorders the member list itself, so a reference
    // from an earlier call sees the new order too. Equal random draws keep their previous order
    // because the sort is stable.
    for (const auto& hero : m_ListOfHeroData) hero->SORT = rndPosition == 1 ? engine::Random::Int(0, 99) : hero->INDEX;
    std::ranges::stable_sort(m_ListOfHeroData, {}, &HeroInfoData::SORT);
    return m_ListOfHeroData;
}

Row<HeroInfoData> InGameManager::FindHeroInfo(int heroIndex) const {
    return FindRow(m_ListOfHeroData, &HeroInfoData::INDEX, heroIndex);
}

int InGameManager::GetHeroMaxLevel(int heroIndex) const {
    const auto hero = FindHeroInfo(heroIndex);
    return hero ? hero->MAX_LEVEL : 1;
}

float InGameManager::GetHeroBaseStat(int heroIndex) const {
    const auto hero = FindHeroInfo(heroIndex);
    // The hero's level plays no part in this figure. Pets and summons take their percentages from
    // it.
    return hero ? hero->STAT_BASE : 0;
}

int InGameManager::GetHeroStat(int heroIndex, int heroLevel, kSTAT stat) const {
    const auto hero = FindHeroInfo(heroIndex);
    if (!hero) return 0;
    switch (stat) {
        // Health and attack share one figure per level and differ only by rate: 200 at a rate of
        // 150 gives 300.
        case kSTAT::Hp: return PercentOf(hero->HP_RATE, hero->GetStat(heroLevel));
        case kSTAT::Attack: return PercentOf(hero->ATTACK_RATE, hero->GetStat(heroLevel));
    }
    return 0;
}

int InGameManager::GetHeroAttackRate(int heroIndex) const {
    return GetHeroStat(heroIndex, DataManager::Instance().GetHeroLevel(heroIndex), kSTAT::Attack);
}

int InGameManager::GetHeroHpRate(int heroIndex) const {
    return GetHeroStat(heroIndex, DataManager::Instance().GetHeroLevel(heroIndex), kSTAT::Hp);
}

int InGameManager::GetHeroUpgradePrice(int heroIndex, int heroLevel) const {
    const auto hero = FindHeroInfo(heroIndex);
    if (!hero) return 0;
    // Level 1 costs just the start price: with start 100 and add 50, level 4 costs 100 + 3 * 50 =
    // 250. The clamped steps guard against int overflow at high levels.
    return ClampedAdd(hero->NEED_GOLD_START, ClampedMultiply(ClampedSubtract(heroLevel, 1), hero->NEED_GOLD_ADD));
}

Row<UnitData> InGameManager::GetSummonUnitData(int index) const {
    return FindRow(m_ListOfUnitData, &UnitData::INDEX, index);
}

Row<EnemyInfoData> InGameManager::GetNewEnemyData(int index) const {
    const auto kind = FindRow(m_ListOfEnemyData, &EnemyInfoData::INDEX, index);
    if (!kind) return nullptr;
    // The talent must go into a copy. Written into the table row, it would raise CriticalRate
    // again with each new enemy.
    const auto enemy = kind->Clone(0);
    enemy->CriticalRate = CalcTalentIntValue(kTALENT::CriticalRate, enemy->CriticalRate);
    return enemy;
}

Row<EnemyInfoData> InGameManager::GetNewEvilData(int index) const {
    const auto kind = FindRow(m_ListOfEnemyData, &EnemyInfoData::INDEX, index);
    const auto hunt = DataManager::Instance().GetUserMainQuestData(index);
    // The level comes from the main quest entry for this index, or is 0 without one, and no talent
    // is applied.
    return kind ? kind->Clone(hunt ? hunt->OBTAIN_LEVEL : 0) : nullptr;
}

float InGameManager::GetTalentValue(kTALENT type) const {
    const int index = static_cast<int>(type);
    const int level = DataManager::Instance().GetTalentLevel(index);
    const auto talent = FindRow(m_ListOfTalentData, &TalentInfoData::INDEX, index);
    // Level 1 is the table value without upgrades, so level 3 counts as 2 upgrades. Level 0 gives
    // 0, which leaves amounts and times unchanged.
    return talent && level > 0 ? GetUpgradedValue(*talent, level - 1) : 0;
}

int InGameManager::CalcTalentIntValue(kTALENT type, int value) const {
    return RaiseByPercent(value, GetTalentValue(type));
}

int InGameManager::CalcTalentObtainGold(int value) const {
    return CalcTalentIntValue(kTALENT::GoldBoost, value);
}

int InGameManager::CalcTalentObtainPiece(int value) const {
    return CalcTalentIntValue(kTALENT::PieceBoost, value);
}

float InGameManager::CalcTalentSkillBoost(float value) const {
    return Shorten(value, GetTalentValue(kTALENT::SkillBoost));
}

float InGameManager::CalcTalentReviveBoost(float value) const {
    return Shorten(value, GetTalentValue(kTALENT::ReviveBoost));
}

Row<TalentInfoData> InGameManager::PickTalent() const {
    const auto candidates = SelectRows(m_ListOfTalentData, [](const TalentInfoData& talent) {
        return DataManager::Instance().GetTalentLevel(talent.INDEX) < talent.MAX_LEVEL;
    });
    const auto picked = WeightedChoice{}.Draw(candidates, &TalentInfoData::PROB);
    // The drawn position counts within the filtered candidates, so it must not be used on
    // m_ListOfTalentData. Null means that nothing was drawn, as when no talent is below its
    // maximum.
    return picked ? candidates[*picked] : nullptr;
}

}  // namespace game
