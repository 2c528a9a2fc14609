/*
 * Runs a hero's timed modes and wave abilities, and casts its spell buffs. FrameStep drives the
 * clocks and hands each buff that falls due to the battle manager, while ResetBuffSkill readies
 * the hero for a new wave. Spells enter at ActuationBuff, which casts a skill for the two skill
 * relics and otherwise goes through AimColorBuff to CastColorBuff, where the damage is worked out.
 */
#include <algorithm>

#include "battle/buffs/color_buffs.h"
#include "battle/effects/field_spells.h"
#include "battle/effects/probes.h"
#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/units/hero_unit.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "engine/core/time.h"
#include "framework/sound/sound_manager.h"

namespace game {

using namespace Kelvarine;
using kIF_TYPE = BuffInfoData::kIF_TYPE;
using kDELAY_TYPE = BuffDelayData::kBUFF_DELAY_TYPE;

void HeroUnit::Trigger(kIF_TYPE type) {
    if (m_Data) InGameManager::Instance().ActuationBuff(GetUnitIndex(), type);
}

void HeroUnit::FrameStep() {
    // Between two waves all of a hero's clocks stand still.
    if (!m_Data || IsState(kSTATE::Ready) || IsState(kSTATE::Clear)) return;
    // Buff timers wait until a revived hero has walked in, but ghost and arousal time run on.
    if (IsNotState(kSTATE::Revive)) StepTimedBuffs();

    // Time is taken off only while the mode is on. With 0.5 seconds left and frames of 0.2, it
    // ends in the third frame.
    if (IsGhost() && (m_Data->GhostTime -= Time::Delta()) <= 0) EndGhostMode();
    if (IsArousal() && (m_Data->ArousalTime -= Time::Delta()) <= 0) DisposeArousal();
}

void HeroUnit::StepTimedBuffs() {
    // By position, since a buff that fires may end the run and empty the list.
    for (std::size_t i = 0; i < m_ListOfBuffDelayDatas.size() && IsAlive(); ++i) {
        BuffDelayData& timer = m_ListOfBuffDelayDatas[i];
        if (timer.DELAY_TYPE == kDELAY_TYPE::None || (timer.DELAY -= Time::Delta()) > 0) continue;

        const bool repeats = timer.DELAY_TYPE == kDELAY_TYPE::Repeat;
        // The timer is rewound before its buff fires, because the buff may empty the list and
        // leave this reference dangling.
        timer.DELAY = timer.MAX_DELAY;
        if (!repeats) timer.DELAY_TYPE = kDELAY_TYPE::None;
        InGameManager::Instance().ActuationBuff(GetUnitIndex(), timer.INDEX,
                                                repeats ? kIF_TYPE::RepeatDelay : kIF_TYPE::EnterWave);
    }
}

void HeroUnit::ResetBuffSkill() {
    for (BuffDelayData& timer : m_ListOfBuffDelayDatas) {
        // Only spent timers are armed again, and they start from the full MAX_DELAY set when they
        // fired. One still running carries its remaining delay into the new wave.
        if (timer.DELAY_TYPE == kDELAY_TYPE::None) timer.DELAY_TYPE = kDELAY_TYPE::EnterWave;
    }
    EnableMeteorMode(m_MeteorValue);
    EnableBigPoisonMode(m_BigPoisonValue);
    EnableShieldMode(m_ShieldValue);
}

void HeroUnit::EnableArousalMode(float time) {
    if (!m_Data || time <= 0) return;
    if (!m_Arousal) m_Arousal = ShowEffect(Constants::kPREFAB_SKILL_AROUSAL);
    // The new time replaces the old instead of adding to it: 5 seconds granted with 3 left gives
    // 5, and 3 granted with 5 left gives 3. The effect already showing is kept.
    m_Data->ArousalTime = time;
}

void HeroUnit::DisposeArousal() {
    // The member is emptied first, so a second call finds nothing to dispose of. ArousalTime is
    // left as it is, which lets Reposition restore the effect after a Hide.
    if (SObject* arousal = std::exchange(m_Arousal, nullptr)) arousal->DisposeObject();
}

void HeroUnit::EnableGhostMode(float time) {
    if (!m_Data || time <= 0) return;
    RaiseFromDead();
    ShowAsGhost(true);
    m_Data->GhostTime = time;
    SetState(kSTATE::ReSearch);
    RestartAnimation();
    __Update_Idle_Sprites__();
    Show();
    // The fall freed the cell, and the ghost rises on it: it takes it again, or the nearest free one if someone has
    // stepped in since.
    StepAside();
}

void HeroUnit::EndGhostMode() {
    m_Data->GhostTime = 0;
    VacateCell();
    // Revive depends on this state: it ends a ghost first and goes on only if the hero is then
    // Dead.
    SetState(kSTATE::Dead);
    Hide();
}

void HeroUnit::EnableMeteorMode(int value) {
    // Stored before the test for zero, so that passing 0 also switches the ability off for later
    // waves.
    m_MeteorValue = value;
    if (value == 0) return;
    // If the pool yields no meteor, this wave goes without one, but the stored value tries again
    // in the next.
    if (auto* meteor = PoolManager::Instance().Pop<Meteor>())
        meteor->UpdateUI(GetUnitIndex(), static_cast<float>(value));
    PlayEffect(kSOUND_EFFECT::AbilityDefault);
}

void HeroUnit::EnableBigPoisonMode(int value) {
    m_BigPoisonValue = value;
    if (value == 0) return;
    if (auto* poison = PoolManager::Instance().Pop<BigPoison>()) poison->UpdateUI(static_cast<float>(value));
    PlayEffect(kSOUND_EFFECT::AbilityDefault);
}

void HeroUnit::EnableShieldMode(int value) {
    m_ShieldValue = value;
    if (value == 0) return;
    InGameManager::Instance().HeroTemporaryShield(static_cast<float>(value), {GetInstanceID()});
    PlayEffect(kSOUND_EFFECT::AbilityDefault);
}

void HeroUnit::ClearWaveAbilities() {
    m_MeteorValue = m_BigPoisonValue = m_ShieldValue = 0;
}

void HeroUnit::ActuationBuff(const BuffInfoData& data) {
    InGameManager& battle = InGameManager::Instance();
    if (data.RELIC_INDEX == Constants::kRELIC_SKILL_LV_1) {
        battle.ActuationSkill(battle.GetActiveSkillData(GetUnitIndex(), 1));
    } else if (data.RELIC_INDEX == Constants::kRELIC_SKILL_MAX) {
        const Rows<SkillInfoData> skills = battle.GetHeroEquipSkill(GetUnitIndex());
        // Takes the equipped skill with the highest INDEX. The test for an empty list is required,
        // as the maximum of an empty range is undefined.
        if (!skills.empty()) battle.ActuationSkill(std::ranges::max(skills, {}, &SkillInfoData::INDEX));
    } else {
        AimColorBuff(data);
    }
}

void HeroUnit::AimColorBuff(const BuffInfoData& data) {
    PoolManager& pools = PoolManager::Instance();
    const auto castOnAllIn = [&](EnemyProbe* probe) {
        // The buff is copied into the callback, since the reference may no longer be valid when
        // the probe reports an enemy. The hit is tied to the enemy's id, so the position stays
        // zero; a random area does the reverse.
        if (probe) probe->SetCallback(Guard([this, data](int enemyId) { CastColorBuff(data, enemyId, Vec2{0}); }));
    };

    switch (data.TARGET) {
        case BuffInfoData::kTARGET::Hero: return CastColorBuff(data, 0, Vec2{0});
        case BuffInfoData::kTARGET::EnemyAroundHero: return castOnAllIn(pools.Pop<EnemyAroundHeroArea>(&GetNode()));
        case BuffInfoData::kTARGET::HeroUp: return castOnAllIn(pools.Pop<CheckHeroAheadArea>(&GetNode()));
        case BuffInfoData::kTARGET::RndArea:
            if (CheckRandomArea* area = pools.Pop<CheckRandomArea>()) {
                // The area is borrowed just to draw a point, which must be read before the area is
                // given back.
                const Vec2 position = area->GetRandomPosition();
                area->DisposeObject();
                CastColorBuff(data, 0, position);
            }
            return;
        default: return;
    }
}

void HeroUnit::CastColorBuff(const BuffInfoData& data, int targetId, Vec2 position) {
    // A probe can report after the hero has lost its data, and the attack value below needs it.
    if (!m_Data) return;
    const int percent = InGameManager::Instance().GetBuffSkillValue(data, GetUnitIndex());
    // The result is truncated: 25 percent of an Attack of 50 gives 12.
    const int damage = PercentOf(static_cast<float>(percent), static_cast<float>(m_Data->Attack));
    StartColorBuff(*this, data.INDEX, damage, targetId, position);
}

}  // namespace game
