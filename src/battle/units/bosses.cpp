/*
 * Bosses act through clips and their end events: PlayRite raises m_IsAttackAnimation and starts a
 * clip, and the matching end method does what is left to do and goes back through
 * __Update_Idle_Sprites__. Blows hand m_Target and m_Data->Attack to a pooled strike. Vanish moves
 * a boss to its new cell at once, while the rift's callback brings it back into view through
 * Teleport. Bosses come from pools, so the UpdateUnit overrides reset what an earlier life left
 * behind.
 */
#include "battle/units/bosses.h"

#include <ranges>

#include "battle/effects/appearance_effects.h"
#include "battle/effects/boss_shield.h"
#include "battle/effects/strikes.h"
#include "battle/effects/ticker.h"
#include "battle/manager/battle_pools.h"
#include "battle/screens/ui_in_game.h"
#include "battle/units/weakest.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"
#include "framework/sound/sound_manager.h"

namespace game {

using Kelvarine::kSOUND_EFFECT;

REGISTER_COMPONENT(EnemyBoss1);
REGISTER_COMPONENT(EnemyBoss2);
REGISTER_COMPONENT(EnemyBoss3);
REGISTER_COMPONENT(EnemyBoss4);

REGISTER_BATTLE_POOL(EnemyBoss1, Constants::kPREFAB_UNIT_ENEMY_BOSS_1, 0);
REGISTER_BATTLE_POOL(EnemyBoss2, Constants::kPREFAB_UNIT_ENEMY_BOSS_2, 0);
REGISTER_BATTLE_POOL(EnemyBoss3, Constants::kPREFAB_UNIT_ENEMY_BOSS_3, 0);
REGISTER_BATTLE_POOL(EnemyBoss4, Constants::kPREFAB_UNIT_ENEMY_BOSS_4, 0);

void EnemyBoss::PlayRite(kSPRITE_STATE frames, std::string_view trigger) {
    m_IsAttackAnimation = true;
    m_Animator->SetTrigger(trigger);
    UpdateSprites(frames, kSPRITE_PREFIX);
}

void EnemyBoss::AimFromAfar() {
    // On failure AcquireTarget has already put the boss into ReSearch, so nothing is left to do
    // here.
    if (AcquireTarget(true)) SetState(kSTATE::Attack);
}

template <class T>
void EnemyBoss::StrikeTarget() {
    if (!m_Target) return;
    PlayAttackSound();
    if (T* strike = PopOnField<T>(m_Target->GetNode())) strike->UpdateEffect(*m_Target, m_Data->Attack);
}

void EnemyBoss::Vanish() {
    if (auto* rift = PopOnField<BossTeleport>(GetNode())) {
        // The boss may die or go back to its pool before the rift closes, hence the lease and the
        // check for life.
        rift->UpdateUI(GetDepth(), [boss = Kelvarine::Lease(this)] {
            if (boss && boss->IsAlive()) boss->Teleport();
        });
    }
    // The old cell must be freed first, because ClaimCell overwrites the boss's own coordinates
    // and the old ones would be lost.
    VacateCell();
    ClaimCell(PathFinder::Instance().GetRandomEmptyMatrix());
    SetState(kSTATE::Idle);
    // The shaman can vanish in the middle of its heal, so the flag that PlayRite raised is lowered
    // here.
    m_IsAttackAnimation = false;
    m_Target = nullptr;
    Hide();
}

// ---- The assassin

void EnemyBoss1::PlayAttackSound() {
    Kelvarine::PlayEffect(kSOUND_EFFECT::BOSS1);
}

void EnemyBoss1::__Update_Idle_Sprites__() {
    EnemyBoss::__Update_Idle_Sprites__();
    if (IsAlive()) Vanish();
}

void EnemyBoss1::Teleport() {
    Show();
    Search();
}

// ---- The golem

void EnemyBoss2::UpdateUnit(Row<EnemyInfoData> data, int row, int col) {
    EnemyBoss::UpdateUnit(std::move(data), row, col);
    m_IsFirstAction = true;
}

void EnemyBoss2::Search() {
    if (!IsAlive()) return;
    // The flag is used up by the first search of a living golem. That search chooses no target;
    // the end of the shield clip searches again and then takes the aiming branch.
    if (!std::exchange(m_IsFirstAction, false)) return AimFromAfar();

    PlayRite(kSPRITE_STATE::shield, kTRIGGER_SHIELD);
    BossShield::RaiseWall(GetNode());
}

void EnemyBoss2::__End_Shield_Animation__() {
    __Update_Idle_Sprites__();
    Search();
}

void EnemyBoss2::PlayAttackSound() {
    Kelvarine::PlayEffect(kSOUND_EFFECT::BOSS2);
}

void EnemyBoss2::Attack() {
    StrikeTarget<BossEarthquake>();
}

// ---- The pharaoh

void EnemyBoss3::OnBind(engine::Binder& binder) {
    // CallReinforcements picks from the formations without checking for an empty list, so
    // thresholds without formations are refused at binding.
    if (!m_ListOfSummonCondition.empty() && m_ListOFSummonPattern.empty()) binder.Fail("no formation to summon");
}

void EnemyBoss3::Search() {
    AimFromAfar();
    // It waits for its target in Attack, where the clock runs on. One bolt may be saved up that way, but no volley.
    if (IsAlive()) m_Time = std::min(m_Time, m_Data->ATTACK_SPEED);
}

void EnemyBoss3::Attack() {
    StrikeTarget<BossLightning>();
}

void EnemyBoss3::Damage(int damage) {
    if (!IsAlive()) return;
    const int hpBefore = m_Data->Hp;
    EnemyBoss::Damage(damage);
    // A blow that took no health must stop here: at exactly 50 percent it would otherwise count as
    // crossing a threshold of 50 again.
    if (!IsAlive() || m_Data->Hp == hpBefore) return;

    const auto isCrossed = [&](int percent) {
        // With MaxHp 200, a blow from 150 to 50 goes from 75 to 25 percent and crosses 50. If it
        // crosses 60 and 30 as well, any_of still starts just one summon.
        return ToPercent(hpBefore) >= percent && percent >= ToPercent(m_Data->Hp);
    };
    if (std::ranges::any_of(m_ListOfSummonCondition, isCrossed)) PlayRite(kSPRITE_STATE::summon, kTRIGGER_SUMMON);
}

int EnemyBoss3::ToPercent(int hp) const {
    // The division is done in floats, since whole numbers would give 0 for anything below full
    // health.
    return engine::ToInt(static_cast<float>(hp) / static_cast<float>(m_Data->MaxHp) * 100);
}

void EnemyBoss3::__End_Summon_Animation__() {
    if (!IsAlive()) return;
    CallReinforcements();
    __Update_Idle_Sprites__();
    Search();
}

void EnemyBoss3::CallReinforcements() {
    const InGameManager& battle = InGameManager::Instance();
    // Counted before the formation arrives. The loop below relies on newcomers being listed behind
    // those already there: with 3 present and 2 new, it skips 3.
    const std::size_t present = battle.GetUnits(kUNIT_TYPE::Enemy).size();
    GetNode().GetComponentInParents<UIInGame>()->CreateEnemy(engine::Random::Pick(m_ListOFSummonPattern));

    // Each steps out of a rift, so that the player sees who is new.
    for (BaseUnit* newcomer : battle.GetUnits(kUNIT_TYPE::Enemy) | std::views::drop(present)) {
        if (auto* rift = PopOnField<BossTeleport>(newcomer->GetNode())) rift->UpdateUI(newcomer->GetDepth(), nullptr);
    }
}

// ---- The shaman

void EnemyBoss4::UpdateUnit(Row<EnemyInfoData> data, int row, int col) {
    EnemyBoss::UpdateUnit(std::move(data), row, col);
    m_TeleportTime = m_HealTime = 0;
}

void EnemyBoss4::Search() {
    // No foe is looked for here. The next target comes from OnContactEnter, which ignores further
    // contacts until this is null again.
    m_Target = nullptr;
    SetState(kSTATE::Idle);
}

void EnemyBoss4::OnContactEnter(engine::Collider& other) {
    if (!HeedsContacts() || m_Target || !(other.HasTag(kTAG::Hero) || other.HasTag(kTAG::Evil))) return;
    m_Target = other.GetComponent<BaseUnit>();
    SetState(kSTATE::Attack);
}

void EnemyBoss4::PhysicsStep() {
    EnemyBoss::PhysicsStep();
    if (!IsAlive() || IsState(kSTATE::Ready)) return;

    if (AdvanceTick(m_TeleportTime, kTELEPORT_TIME)) return Vanish();
    // The clock is advanced before the company is counted, so it runs for a lone shaman too. The
    // count includes the shaman itself, hence more than 1.
    if (AdvanceTick(m_HealTime, kHEAL_TIME) &&
        InGameManager::Instance().GetUnitCountOfNotState<EnemyUnit>(kSTATE::Dead) > 1) {
        PlayRite(kSPRITE_STATE::heal, kTRIGGER_HEAL);
    }
}

void EnemyBoss4::__End_Heal_Animation__() {
    if (!IsAlive()) return;
    if (EnemyUnit* patient = FindWeakest<EnemyUnit>()) patient->Heal(m_Data->Attack);
    __Update_Idle_Sprites__();
}

}  // namespace game
