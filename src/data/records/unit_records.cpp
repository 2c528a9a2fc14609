/*
 * Turns a table row's single stat into health and attack, and makes the record that a unit fights
 * with. Both Clone methods copy the row and change only the copy, so the shared row keeps its
 * table values.
 */
#include "data/records/unit_records.h"

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/constants.h"

namespace game {

void BaseUnitData::ApplyLevel(int level) {
    // Stored before the calls below, because ApplyHP and ApplyAttack read Level.
    Level = level;
    ArousalAttackSpeed = ATTACK_SPEED * 0.5f;
    ApplyHP();
    ApplyAttack();
    ApplyCriticalRate(1);
}

void BaseUnitData::ApplyHP() {
    MaxHp = Hp = PercentOf(HP_RATE, GetStat(Level));
}

void BaseUnitData::ApplyAttack() {
    Attack = RaiseByPercent(PercentOf(ATTACK_RATE, GetStat(Level)), AttackTalent);
}

void BaseUnitData::ApplyCriticalRate(int multipleRate) {
    CriticalRate = ClampedMultiply(multipleRate, Constants::kVALUE_CRITICAL_RATE);
}

// The critical talent is missing here on purpose: a hit is rolled against its victim's rate, so that talent goes into
// the enemies' records (InGameManager::GetNewEnemyData).
Row<HeroInfoData> HeroInfoData::Clone(int level) const {
    const InGameManager& rules = InGameManager::Instance();
    auto hero = std::make_shared<HeroInfoData>(*this);
    hero->IMAGE_INDEX = 0;
    hero->SORT = 0;
    // Set before ApplyLevel, whose ApplyAttack reads it. The health talent has to come after,
    // since ApplyHP overwrites MaxHp and Hp.
    hero->AttackTalent = rules.GetTalentValue(TalentInfoData::kTYPE::Attack);
    hero->ApplyLevel(level);
    hero->MaxHp = hero->Hp = rules.CalcTalentIntValue(TalentInfoData::kTYPE::MaxHP, hero->MaxHp);
    return hero;
}

Row<EnemyInfoData> EnemyInfoData::Clone(int level) const {
    auto enemy = std::make_shared<EnemyInfoData>(*this);
    // A base of 100 with 10 a level gives 130 at level 3.
    enemy->STAT_BASE += static_cast<float>(ClampedMultiply(level, STAT_UPGRADE));
    enemy->STAT_UPGRADE = 0;
    enemy->ApplyLevel(0);
    return enemy;
}

}  // namespace game
