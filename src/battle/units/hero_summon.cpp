/*
 * Brings a summoned warrior onto the field in two stages and takes it off again. UpdateUnit places
 * it with its body hidden and starts the arrival effect; ShowBody later swaps that effect for the
 * body and sets it looking for a target. On disposal it leaves smoke if its node is still active.
 */
#include "battle/units/hero_summon.h"

#include <fmt/core.h>

#include "battle/manager/battle_pools.h"
#include "engine/animation/animation.h"
#include "engine/scene/register.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(HeroSummon);
REGISTER_BATTLE_POOL(HeroSummon, Constants::kPREFAB_UNIT_HERO_SUMMON, 1);

void HeroSummon::UpdateUnit(Row<HeroInfoData> data, int row, int col) {
    BaseUnit::UpdateUnit(std::move(data), row, col, kUNIT_TYPE::HeroSummon);
    LoadAnimationController(fmt::format("Summon_{}_Controller", GetUnitIndex()));

    m_RootOfBody->SetActive(false);
    // A summon that was sent away as it arrived has left its effect on, halfway through.
    m_RootOfEffect->SetActive(false);
    m_RootOfEffect->SetActive(true);
    m_SummonAnimation->Play();
    // Levels count from 1: with an index of 2, the second landing is lit and the others stay dark.
    for (int level = 1; engine::Node * landing : m_RootOfLandings) {
        landing->SetActive(false);
        landing->SetActive(level++ == GetUnitIndex());
    }
    Kelvarine::PlayEffect(Kelvarine::kSOUND_EFFECT::HERO2_SKILL);
}

void HeroSummon::ShowBody() {
    SetState(kSTATE::Search);
    m_RootOfBody->SetActive(true);
    m_RootOfEffect->SetActive(false);
}

void HeroSummon::DisposeObject() {
    // Asked before the base disposal, while the node still shows whether the summon was on the
    // field.
    if (GetNode().IsActiveSelf()) LeaveSmoke();
    AllyUnit::DisposeObject();
}

}  // namespace game
