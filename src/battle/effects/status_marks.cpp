/*
 * Runs three pooled marks that show or deal what has befallen a unit. Shield and Poison hold a
 * lease on their unit and copy its position, while GroggyDebuff hangs under its enemy and reacts
 * to being hidden and shown. Each is started by its setter, counts its own time down and goes back
 * to its pool through DisposeObject.
 */
#include "battle/effects/status_marks.h"

#include "battle/effects/targeting.h"
#include "battle/effects/ticker.h"
#include "battle/manager/battle_pools.h"
#include "engine/animation/animation.h"
#include "engine/scene/register.h"
#include "widgets/sprite.h"

namespace game {

using engine::Time;

REGISTER_COMPONENT(Shield);
REGISTER_COMPONENT(GroggyDebuff);
REGISTER_COMPONENT(Poison);
REGISTER_BATTLE_POOL(Shield, Constants::kPREFAB_BUFF_SHIELD, 1);
REGISTER_BATTLE_POOL(GroggyDebuff, Constants::kPREFAB_SKILL_GROGGY_DEBUFF, 1);
REGISTER_BATTLE_POOL(Poison, Constants::kPREFAB_SKILL_POISON, 1);

void Shield::UpdateData(BaseUnit* target, float time) {
    m_Duration = time;
    m_Hero = target;
    GetNode().SetWorldPosition(target->GetNode().WorldPosition());
    m_SpriteOfFirstFrame->SetEnabled(true);
    Show();
}

void Shield::DisposeObject() {
    // A hero who is gone can end the shield in the middle of the burst, so the clip may still be
    // running here.
    m_Animation->Stop();
    m_Hero = nullptr;
    ReturnToPool();
}

void Shield::PhysicsStep() {
    // Tested before any time is spent, so the shield does not run down while the battle is hidden.
    if (IsHiddenWithBattle(m_Hero)) return;
    if (IsGone(m_Hero)) return DisposeObject();

    GetNode().SetWorldPosition(m_Hero->GetNode().WorldPosition());
    m_Duration -= Time::Delta();
    // The time goes on falling below zero while the clip runs, so IsPlaying keeps each further
    // step from starting it again.
    if (m_Duration <= 0 && !m_Animation->IsPlaying()) m_Animation->Play();
}

void GroggyDebuff::SetTime(float duration) {
    m_Duration = duration;
    Show();
}

void GroggyDebuff::DisposeObject() {
    // Reset before the return, so that an OnDisable on the way to the pool sees -1 and does not
    // ask for another return.
    m_Duration = kNOT_IN_USE;
    m_IsNeedReturn = false;
    ReturnToPool();
}

void GroggyDebuff::FrameStep() {
    m_Duration -= Time::Delta();
    if (m_Duration <= 0) DisposeObject();
}

void GroggyDebuff::OnEnable() {
    // The enemy was hidden by itself with time left, so these stars belong to an earlier stun and
    // go now.
    if (m_IsNeedReturn) DisposeObject();
}

void GroggyDebuff::OnDisable() {
    // An enemy hidden with the whole battle is still stunned when it is shown again, and keeps its stars.
    const engine::Node* enemy = GetNode().Parent();
    m_IsNeedReturn = m_Duration >= 0 && !(enemy && enemy->IsActiveSelf());
}

void Poison::UpdateData(EnemyUnit* target, int damage, float duration) {
    m_Target = target;
    m_Damage = damage;
    m_Duration = duration;
    // The first blow falls a full second after the start.
    m_Tick = 0;
    Show();
}

void Poison::DisposeObject() {
    m_Target = nullptr;
    ReturnToPool();
}

void Poison::FrameStep() {
    if (m_Target) GetNode().SetWorldPosition(m_Target->GetNode().WorldPosition());
    // The order matters: while the battle is hidden, AdvanceTick is not reached and no time
    // gathers.
    if (IsHiddenWithBattle(m_Target) || !AdvanceTick(m_Tick, 1)) return;
    if (IsGone(m_Target)) return DisposeObject();

    m_Target->Damage(m_Damage);
    // A duration of 2.5 goes to 1.5, 0.5 and -0.5, which makes three blows. With kLIMITED_DURATION
    // only the loss of the target ends it.
    if (SpendSecond(m_Duration)) DisposeObject();
}

}  // namespace game
