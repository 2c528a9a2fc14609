/*
 * Runs the fight of a unit: choosing a target, reacting to touch, striking at intervals, and
 * taking damage, poison and healing. Search picks a target and sends the unit walking; once it is
 * in Attack, StepAttack times the blows until the target is lost or out of reach. Direct blows and
 * poison both go through Damage, which calls Dead at zero health. These calls can change m_Target
 * and m_State, so the code checks them again afterwards.
 */
#include "battle/effects/ticker.h"
#include "battle/manager/battle_pools.h"
#include "battle/screens/hud/ui_damage.h"
#include "battle/screens/ui_in_game.h"
#include "battle/units/base_unit.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "framework/core/game_manager.h"
#include "framework/util/util_manager.h"

namespace game {

using namespace Kelvarine;

BaseUnit* BaseUnit::FindTarget(bool isIgnorePath) const {
    UIInGame* battle = GameManager::Instance().GetObject<UIInGame>();
    return battle && IsAlive() ? battle->FindCloseTarget(GetMatrixData(), m_UnitType, isIgnorePath) : nullptr;
}

bool BaseUnit::HasSolidTarget() const {
    return m_Target && m_Target->IsAlive() && !m_Target->IsGhost();
}

bool BaseUnit::CanChaseTarget() const {
    return m_Target && m_Target->IsAlive() && m_Target->IsNotState(kSTATE::Escape);
}

void BaseUnit::Search() {
    m_Target = FindTarget();
    // A ghost that was found is dropped again, because entering ReSearch clears the target.
    SetState(HasSolidTarget() ? kSTATE::Move : kSTATE::ReSearch);
}

Rect BaseUnit::GetColliderBounds() const {
    return m_Collider->Bounds();
}

bool BaseUnit::IsAttackArea() {
    return m_Target && GetColliderBounds().Intersects(m_Target->GetColliderBounds());
}

bool BaseUnit::HeedsContacts() const {
    using enum kSTATE;
    return IsAlive() && m_State != Ready && m_State != Groggy && m_State != Revive && m_State != Clear;
}

void BaseUnit::OnContactEnter(Collider& other) {
    if (!HeedsContacts() || IsState(kSTATE::Attack) || !m_Target) return;
    // Only a unit with the same tag as the target matters here, so brushing past others changes
    // nothing.
    if (other.GetNode().Tag() != m_Target->GetNode().Tag()) return;

    if (IsState(kSTATE::Move)) {
        // Whoever is met on the way will do as well.
        if (!m_Target->IsGhost()) m_Target = other.GetComponent<BaseUnit>();
    } else if (&other.GetNode() == &m_Target->GetNode()) {
        SetState(kSTATE::Attack);
    }
}

void BaseUnit::OnContactExit(Collider& other) {
    if (!HeedsContacts() || !m_Target || &other.GetNode() != &m_Target->GetNode()) return;
    m_Target = nullptr;
    Search();
}

void BaseUnit::StepAttack() {
    m_Time += Time::Delta();
    // Time has been counted above even while the clip plays, so the interval runs from blow to
    // blow. With an interval of 1 and a clip of 0.6 seconds, blows come 1 second apart, not 1.6.
    if (m_IsAttackAnimation) return;
    if (!IsAttackArea()) return Search();

    const float interval = IsArousal() ? m_Data->ArousalAttackSpeed : m_Data->ATTACK_SPEED;
    if (m_Time < interval) return;
    // The excess carries over: at 1.02 with an interval of 1, the next wait starts from 0.02.
    m_Time -= interval;
    m_IsAttackAnimation = true;

    Attack();
    // The blow may have ended this unit too, and its data may be gone.
    if (!IsAlive()) return;
    UpdateDirection();
    UpdateAnimation(kANIMATOR_TRIGGER_ATTACK, m_AttackFrame);

    // The allied dragon breathes over the whole field, and needs no target.
    const bool hasLostTarget = !IsUnitType(kUNIT_TYPE::EvilDragon) && !(m_Target && m_Target->IsAlive());
    if (hasLostTarget && IsNotState(kSTATE::Ready)) SetState(kSTATE::Search);
}

void BaseUnit::Attack() {
    if (!HasSolidTarget()) return Search();
    PlayAttackSound();
    m_Target->Damage(m_Data->Attack);
}

void BaseUnit::__Update_Idle_Sprites__() {
    if (!IsAlive()) return;
    m_IsAttackAnimation = false;
    UpdateSprites(kSPRITE_STATE::idle, m_SpritePrefix);
}

void BaseUnit::Damage(int damage) {
    if (!IsAlive() || m_Data->ShieldTime > 0) return;

    const bool isCritical = UtilManager::Instance().CheckRandom(1, 100, m_Data->CriticalRate);
    if (isCritical) damage = PercentOf(Constants::kVALUE_CRITICAL_DAMAGE, static_cast<float>(damage));
    // The number shows the full blow, even beyond the health left: 50 against 30 shows 50, and
    // health stops at 0.
    if (auto* number = PoolManager::Instance().Pop<UIDamage>(&GetNode())) number->UpdateUI(damage, isCritical);
    m_HitAnimation->Play();

    m_Data->Hp = std::max(ClampedSubtract(m_Data->Hp, damage), 0);
    // Dead may lead to disposal, which clears m_Data; UpdateHpGuage checks for that.
    if (m_Data->Hp == 0) Dead();
    UpdateHpGuage();
}

void BaseUnit::Heal(int rate) {
    if (!m_Data) return;
    const int healed = PercentOf(static_cast<float>(rate), static_cast<float>(m_Data->MaxHp));
    // With 220 of 250 health, a rate of 20 heals 50 but stops at 250.
    m_Data->Hp = std::min(ClampedAdd(m_Data->Hp, healed), m_Data->MaxHp);
    UpdateHpGuage();
    ShowEffect(Constants::kPREFAB_SKILL_HEAL);
}

void BaseUnit::StepPoison() {
    // Going backwards, an erased entry shifts only those already visited. A tick may kill, so life
    // is checked before each entry.
    for (std::size_t i = m_ListOfToxicity.size(); i-- > 0 && IsAlive();) {
        ToxicityData& poison = m_ListOfToxicity[i];
        if (!AdvanceTick(poison.ELAPSED_TIME, 1)) continue;
        // The last tick still hurts: a DURATION of 3 gives three ticks of VALUE.
        poison.DURATION -= 1;

        // The list is settled before the damage, which may end the run and empty it.
        const int damage = poison.VALUE;
        if (poison.DURATION <= 0) m_ListOfToxicity.erase(m_ListOfToxicity.begin() + static_cast<std::ptrdiff_t>(i));
        Damage(damage);
    }
}

void BaseUnit::Dead() {
    VacateCell();
    m_Target = nullptr;
    // Written directly, so no entry action runs; from here SetState refuses everything until
    // RaiseFromDead.
    m_State = kSTATE::Dead;
    if (!m_Animator->HasParameter(kANIMATOR_TRIGGER_DEAD)) return Hide();

    // An attack that was triggered in this same frame must not win over the fall.
    RestartAnimation();
    UpdateAnimation(kANIMATOR_TRIGGER_DEAD, 0);
}

void BaseUnit::DeadAndHide() {
    // A unit raised before its death clip ended must stay in view.
    if (IsState(kSTATE::Dead)) Hide();
}

}  // namespace game
