/*
 * Gives the pets their own behaviour on top of the shared pet classes. The dragon spits when its
 * clip ends, the fairy walks and heals on a clock of its own in PhysicsStep, and the wolf searches
 * as soon as it is placed. The golem has to finish rising before it may look for a target.
 */
#include "battle/units/pets.h"

#include "battle/effects/attack_area.h"
#include "battle/effects/shots.h"
#include "battle/effects/strikes.h"
#include "battle/effects/ticker.h"
#include "battle/manager/battle_pools.h"
#include "battle/units/hero_unit.h"
#include "battle/units/weakest.h"
#include "engine/animation/animator.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(HeroCactusPet);
REGISTER_COMPONENT(HeroDragonTailPet);
REGISTER_COMPONENT(HeroHealerPet);
REGISTER_COMPONENT(HeroSuperPetA);
REGISTER_COMPONENT(HeroSuperPetB);

REGISTER_BATTLE_POOL(HeroCactusPet, Constants::kPREFAB_UNIT_CACTUS_PET, 1);
REGISTER_BATTLE_POOL(HeroDragonTailPet, Constants::kPREFAB_UNIT_DRAGON_TAIL_PET, 1);
REGISTER_BATTLE_POOL(HeroHealerPet, Constants::kPREFAB_UNIT_HEALER_PET, 1);
REGISTER_BATTLE_POOL(HeroSuperPetA, Constants::kPREFAB_UNIT_SUPER_PET_A, 1);
REGISTER_BATTLE_POOL(HeroSuperPetB, Constants::kPREFAB_UNIT_SUPER_PET_B, 1);

// ---- The baby dragon

bool HeroDragonTailPet::IsAttackArea() {
    return m_Target && m_AttackArea->IsAttackArea(m_Target->GetColliderBounds());
}

void HeroDragonTailPet::__Update_Idle_Sprites__() {
    // Chosen afresh when the breath ends, as the enemy that it began with may be gone by now.
    m_Target = FindTarget();
    if (!m_Target) {
        Search();
    } else if (auto* ball = PopOnField<DragonBall>(GetNode())) {
        ball->UpdateBullet(m_Target->GetNode(), m_Data->Attack);
    }
    if (IsAlive()) ConjuredPet::__Update_Idle_Sprites__();
}

// ---- The fairy

void HeroHealerPet::UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex) {
    ConjuredPet::UpdateUnit(std::move(data), matrix, heroIndex);
    // Set after the base call so that it replaces the record's own speed; for the fairy this is
    // the number of seconds between heals.
    m_Data->ATTACK_SPEED = kHEAL_INTERVAL;
    m_AttackDelay = 0;
    StandStill();
}

void HeroHealerPet::Reposition() {
    ConjuredPet::Reposition();
    StandStill();
}

void HeroHealerPet::ShowBody() {
    m_TransOfBody->SetActive(true);
    Search();
}

void HeroHealerPet::Search() {
    if (StayWithOwner()) StepTowardOwner();
}

void HeroHealerPet::PhysicsStep() {
    // Neither walking nor healing begins until the wave has started and ShowBody has switched the
    // body on.
    if (IsState(kSTATE::Ready) || !m_TransOfBody->IsActiveSelf()) return;

    const bool hasArrived = AdvanceWalk(kMOVE_SPEED);
    UpdateDirection();
    if (hasArrived) {
        // The finished walk is closed before the next is asked for, so the fairy rests here if no
        // new step is granted.
        StandStill();
        StepTowardOwner();
    }

    // This clock runs during the walk as well, so healing does not wait for the fairy to arrive.
    if (AdvanceTick(m_AttackDelay, m_Data->ATTACK_SPEED)) Attack();
}

void HeroHealerPet::Attack() {
    // Hit points decide, not the share of health: a hero with 30 of 30 is chosen before one with
    // 40 of 200.
    HeroUnit* patient = FindWeakest<HeroUnit>();
    if (!patient) return;

    patient->Heal(m_Data->Attack);
    m_Animator->SetTrigger(kANIMATOR_TRIGGER_ATTACK);
    UpdateSprites(kSPRITE_STATE::attack, kSPRITE_PREFIX);
}

void HeroHealerPet::StandStill() {
    // With both ends on the present spot and no time elapsed, the walk has no distance left to
    // cover.
    m_StartPosition = m_EndPosition = GetNode().LocalPosition();
    m_MoveTime = 0;
}

void HeroHealerPet::StepTowardOwner() {
    // Contacts drop the target when the owner walks off, and swap it for any hero who brushes past.
    m_Target = m_OwnerHero.Get();
    SetState(kSTATE::Move);
}

// ---- The wolf

void HeroSuperPetA::UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex) {
    BasePet::UpdateUnit(std::move(data), matrix, heroIndex);
    Search();
}

// ---- The golem

void HeroSuperPetB::Reposition() {
    BasePet::Reposition();
    UpdateSprites(kSPRITE_STATE::summon, kSPRITE_PREFIX);
    HideSprites();
    m_TransOfBody->SetActive(false);
}

void HeroSuperPetB::Search() {
    // The first call of a wave finds the golem Ready and only starts its rise. Until the rise
    // ends, m_IsSummonEffect holds back further calls at the next line.
    if (IsState(kSTATE::Ready)) return ShowSummonEffect();
    if (!StayWithOwner() || m_IsSummonEffect) return;

    m_Target = FindTarget();
    SetState(m_Target ? kSTATE::Attack : kSTATE::ReSearch);
}

void HeroSuperPetB::ShowSummonEffect() {
    m_TransOfBody->SetActive(true);
    UpdateSprites(kSPRITE_STATE::summon, kSPRITE_PREFIX);
    m_Animator->SetTrigger(kTRIGGER::Summon);
    m_IsSummonEffect = true;
}

void HeroSuperPetB::__EndSummonEffect__() {
    // Both the flag and the Ready state must be gone before Search runs, or it would stop at the
    // flag or start the rise again.
    m_IsSummonEffect = false;
    SetState(kSTATE::Idle);
    Search();
}

void HeroSuperPetB::Attack() {
    PlayAttackSound();
    m_Target = FindTarget();
    if (!m_Target) return Search();

    engine::Node& target = m_Target->GetNode();
    // The rock is placed by the target's node, whereas the dragon's ball is placed by the dragon's
    // own.
    if (auto* rock = PopOnField<BulletSuperPetB>(target)) rock->UpdateBullet(target, m_Data->Attack);
}

}  // namespace game
