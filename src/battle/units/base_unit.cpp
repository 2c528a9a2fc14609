/*
 * Runs the life of a unit and the state machine that drives it. UpdateUnit brings a unit from its
 * pool to Ready, SetState performs what a state does once on entry, and PhysicsStep does what it
 * needs on each step, then applies poison. DisposeObject clears the unit before it returns to the
 * pool. A unit in None or Dead takes no orders through SetState.
 */
#include "battle/units/base_unit.h"

#include "battle/effects/ticker.h"
#include "battle/manager/battle_pools.h"
#include "engine/core/time.h"

namespace game {

using namespace engine;

void BaseUnit::UpdateUnit(Row<BaseUnitData> data, int row, int col, kUNIT_TYPE type) {
    m_Data = std::move(data);
    m_UnitType = type;
    // Set up where another unit stands, as a pet on the home of an owner who has walked on, it takes the nearest free
    // cell.
    m_Data->MATRIX = FindCellNear({row, col});
    PathFinder::Instance().SetMoveAble(m_Data->MATRIX, false);
    m_TransOfBody->SetLocalScale(kRIGHT_BODY_SCALE);
    Reposition(m_Data->MATRIX);

    // A pooled unit is in None, where SetState would refuse the change to Ready, so the state is
    // first written directly.
    m_State = kSTATE::Idle;
    SetState(kSTATE::Ready);
    Show();
}

void BaseUnit::DisposeObject() {
    // A dead unit has given up its cell in Dead already. This must come before m_Data is cleared,
    // since the cell is kept there.
    if (IsAlive()) VacateCell();
    m_State = kSTATE::None;
    RecallBattleObjects(GetNode());
    m_PathQueue.clear();
    m_Data = nullptr;
    m_Target = nullptr;
    m_ListOfToxicity.clear();
    ReturnToPool();
}

void BaseUnit::RaiseFromDead() {
    if (IsState(kSTATE::Dead)) m_State = kSTATE::Idle;
}

void BaseUnit::SetState(kSTATE state) {
    if (!IsAlive()) return;
    // Entering the same state again, as from ReSearch to ReSearch, keeps the time that has run.
    if (state != m_State) m_Time = 0;
    UpdateHpGuage();
    m_State = state;

    switch (state) {
        case kSTATE::Ready:
            m_IsWaveFirstAttack = true;
            ClearPath();
            // This lowers the attack flag, without which UpdateSprites would still pick the attack
            // frames.
            RestartAnimation();
            UpdateSprites(kDEFAULT_SPRITE_PREFIX);
            break;
        case kSTATE::ReSearch: m_Target = nullptr; break;
        case kSTATE::Move:
        case kSTATE::Escape: TakeGridStep(); break;
        case kSTATE::Attack:
            // The first blow of a wave needs no winding up.
            if (std::exchange(m_IsWaveFirstAttack, false)) m_Time = m_Data->ATTACK_SPEED;
            break;
        default: UpdateSprites(kDEFAULT_SPRITE_PREFIX);
    }
}

void BaseUnit::PhysicsStep() {
    if (!m_Data || !m_TransOfBody->IsActiveSelf()) return;
    if (m_Data->ShieldTime > 0) m_Data->ShieldTime -= Time::Delta();
    // The step may dispose of the unit; StepPoison copes, as its list is then empty.
    StepState();
    StepPoison();
}

void BaseUnit::StepState() {
    switch (m_State) {
        case kSTATE::Search: return Search();
        case kSTATE::ReSearch:
            if (AdvanceTick(m_Time, kSEARCH_INTERVAL)) Search();
            return;
        case kSTATE::Move: return StepMove();
        case kSTATE::Escape: return StepEscape();
        case kSTATE::Attack: return StepAttack();
        case kSTATE::Revive:
            if (AdvanceWalk(kMOVE_SPEED)) SetState(kSTATE::Search);
            return;
        case kSTATE::Clear:
            if (AdvanceWalk(m_FinishMoveSpeed)) Hide();
            return;
        case kSTATE::EndMove:
            if (AdvanceWalk(kMOVE_SPEED)) SetState(kSTATE::Idle);
            return;
        case kSTATE::Groggy:
            m_Time += Time::Delta();
            // Search itself ends the stun, by moving the unit on to another state.
            if (m_Time >= m_Data->DebuffTime) Search();
            return;
        case kSTATE::None:
        case kSTATE::Idle:
        case kSTATE::Ready:
        case kSTATE::Dead:
        case kSTATE::Freeze: return;
    }
}

}  // namespace game
