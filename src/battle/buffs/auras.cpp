/*
 * Runs the two auras that stay with a unit and strike it about. UpdateData binds the unit and
 * resets the state of the last run. From then on each PhysicsStep ends the previous pulse, asks
 * Follow to move the aura and count the time, and goes on only when Follow reports a full second.
 * m_IsDispose carries the end of the duration over to later steps.
 */
#include "battle/buffs/auras.h"

#include "battle/effects/targeting.h"
#include "battle/effects/ticker.h"
#include "battle/manager/battle_pools.h"
#include "engine/animation/animator.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BlueBuffSkill2);
REGISTER_COMPONENT(YellowBuffSkill3);
REGISTER_BATTLE_POOL(BlueBuffSkill2, Constants::kPREFAB_BUFF_BLUE_LEVEL_2, 1);
REGISTER_BATTLE_POOL(YellowBuffSkill3, Constants::kPREFAB_BUFF_YELLOW_LEVEL_3, 1);

void Aura::UpdateData(BaseUnit* target, int damage, float time) {
    m_Target = target;
    m_Duration = time;
    m_Tick = 0;
    m_IsDispose = false;
    m_Collider->SetEnabled(false);
    GetNode().SetWorldPosition(target->GetNode().WorldPosition());
    // Goes last, because this inherited overload shows the aura, and the fields must be reset by
    // then.
    UpdateData(damage);
}

void Aura::DisposeObject() {
    m_Target = nullptr;
    BaseBuffTrigger::DisposeObject();
}

bool Aura::Follow() {
    if (IsHiddenWithBattle(m_Target)) return false;
    if (IsGone(m_Target)) {
        DisposeObject();
        return false;
    }
    GetNode().SetWorldPosition(m_Target->GetNode().WorldPosition());
    return AdvanceTick(m_Tick, 1);
}

void BaseBuffAnimatorTrigger::PlayEnding() {
    m_Animator->SetTrigger(kEND_ANIMATION_TRIGGER);
}

void BlueBuffSkill2::PhysicsStep() {
    m_Collider->SetEnabled(false);
    if (m_IsDispose || !Follow()) return;

    // When the time is up the collider stays off, and m_IsDispose keeps later steps from moving or
    // pulsing during the ending.
    m_IsDispose = SpendSecond(m_Duration);
    m_Collider->SetEnabled(!m_IsDispose);
    if (m_IsDispose) PlayEnding();
}

void YellowBuffSkill3::PhysicsStep() {
    m_Collider->SetEnabled(false);
    // It leaves a step after its last pulse, which needs the contact pass in between.
    if (m_IsDispose) return DisposeObject();
    if (!Follow()) return;

    // Switched on before the time is checked, so the second that uses up the duration still
    // strikes.
    m_Collider->SetEnabled(true);
    m_IsDispose = SpendSecond(m_Duration);
}

}  // namespace game
