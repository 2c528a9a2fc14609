/*
 * Gives a mortal ally its light attack sound, its health as a number, smoke to leave behind, and a
 * death that sets off buffs.
 */
#include "battle/units/ally_unit.h"

#include "battle/effects/appearance_effects.h"
#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "engine/core/random.h"
#include "framework/sound/sound_manager.h"

namespace game {

void PlayAllyAttackSound() {
    static constexpr const char* kSOUNDS[] = {"HEROES_ATTACK_1", "HEROES_ATTACK_2"};
    Kelvarine::PlayEffect(engine::Random::Pick(kSOUNDS));
}

void AllyUnit::UpdateHpGuage() {
    if (!m_Data) return;
    BaseUnit::UpdateHpGuage();
    m_LabelOfHP->text = std::to_string(m_Data->Hp);
}

void AllyUnit::Dead() {
    // The base death comes first, so the unit already counts as dead when the SummonDead buffs
    // run.
    BaseUnit::Dead();
    InGameManager::Instance().ActuationBuff(GetUnitIndex(), BuffInfoData::kIF_TYPE::SummonDead);
}

void AllyUnit::LeaveSmoke() {
    if (auto* smoke = PopOnField<DestroySummon>(GetNode())) {
        smoke->SetDepth(GetDepth());
        smoke->Show();
    }
}

}  // namespace game
