#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "battle/units/base_unit.h"
#include "data/enumerations.h"
#include "engine/core/time.h"
#include "framework/sound/sound_manager.h"

namespace game {

using namespace engine;

namespace {

PathCoord TakeFirst(PathQueue& path) {
    const PathCoord step = path.front();
    path.pop_front();
    return step;
}

/// Whether a living unit other than `unit`, and one that `isCounted`, stands on that cell.
template <class Predicate>
bool IsAnotherOn(const BaseUnit& unit, MatrixData cell, Predicate isCounted) {
    return std::ranges::any_of(InGameManager::Instance().GetUnits(), [&](const BaseUnit* other) {
        return other != &unit && other->IsAlive() && other->GetMatrixData() == cell && isCounted(*other);
    });
}

}  // namespace

void BaseUnit::Reposition(MatrixData matrix) {
    GetNode().SetLocalPosition(PathFinder::Instance().GetPosition(matrix));
    ClearPath();
    UpdatePanelDepth();
}

void BaseUnit::ClaimCell(std::optional<MatrixData> cell) {
    if (cell) GetMatrixData() = *cell;
    PathFinder::Instance().SetMoveAble(GetMatrixData(), false);
    Reposition(GetMatrixData());
}

void BaseUnit::VacateCell() const {
    if (IsAnotherOn(*this, GetMatrixData(), [](const BaseUnit&) { return true; })) return;
    PathFinder::Instance().SetMoveAble(GetMatrixData(), true);
}

MatrixData BaseUnit::FindCellNear(MatrixData cell) const {
    const auto mayNotShare = [this](const BaseUnit& other) {
        return !MayShareCellWith(other) && !other.MayShareCellWith(*this);
    };
    if (!IsAnotherOn(*this, cell, mayNotShare)) return cell;
    return PathFinder::Instance().FindEmptyTile(cell).value_or(cell);
}

void BaseUnit::StepAside() {
    const MatrixData cell = FindCellNear(GetMatrixData());
    if (cell == GetMatrixData()) return PathFinder::Instance().SetMoveAble(cell, false);
    // As a step of a walk, whose end brings the next search.
    m_State = kSTATE::Move;
    ClearPath();
    WalkInto(cell);
}

void BaseUnit::AddPath(int row, int col) {
    if (!IsAlive()) return;
    m_State = kSTATE::Move;
    m_PathQueue.push_back({row, col});
    TakeGridStep();
}

void BaseUnit::TakeGridStep() {
    PathFinder& grid = PathFinder::Instance();
    // A path is kept for as long as its next cell is free, even if the target has changed meanwhile.
    if (m_PathQueue.empty() || !grid.IsMoveAble(m_PathQueue.front())) {
        m_PathQueue.clear();
        if (!m_Target) return SetState(kSTATE::ReSearch);
        const MatrixData from = GetMatrixData(), to = m_Target->GetMatrixData();
        m_PathQueue = grid.FindPath(from.ROW, from.COL, to.ROW, to.COL);
        if (m_PathQueue.empty()) return StopWithoutPath();
    }
    WalkInto(TakeFirst(m_PathQueue));
}

void BaseUnit::StopWithoutPath() {
    if (CanChaseTarget() && (IsAttackArea() || m_Target->IsState(kSTATE::Move))) return SetState(kSTATE::Attack);

    // Stopped half-way into its cell, by a stun perhaps, a unit could neither reach its neighbour nor be reached.
    if (GetNode().LocalPosition() != PathFinder::Instance().GetPosition(GetMatrixData())) {
        return WalkInto(GetMatrixData());
    }
    // Written directly, so that the target is kept: touching it will start the attack.
    m_State = kSTATE::ReSearch;
}

void BaseUnit::WalkInto(MatrixData cell) {
    // The cell is claimed before the walk, so two units never pick the same one.
    VacateCell();
    GetMatrixData() = cell;
    PathFinder& grid = PathFinder::Instance();
    grid.SetMoveAble(cell, false);
    UpdatePanelDepth();

    m_StartPosition = GetNode().LocalPosition();
    m_EndPosition = grid.GetMatrixPosition(cell);
    m_MoveTime = 0;
    m_StepAnimation->Play();
}

bool BaseUnit::AdvanceWalk(float seconds) {
    m_MoveTime += Time::Delta();
    const float progress = seconds > 0 ? m_MoveTime / seconds : 1;
    GetNode().SetLocalPosition(Lerp(m_StartPosition, m_EndPosition, progress));
    return progress >= 1;
}

void BaseUnit::StepMove() {
    const bool hasArrived = AdvanceWalk(kMOVE_SPEED);
    UpdateDirection();
    if (!hasArrived) return;
    m_MoveTime = 0;
    SetState(CanChaseTarget() && IsAttackArea() ? kSTATE::Attack : kSTATE::Search);
}

void BaseUnit::StepEscape() {
    if (AdvanceWalk(kMOVE_SPEED)) SetState(m_PathQueue.empty() ? kSTATE::Search : kSTATE::Escape);
}

void BaseUnit::SetMovePosition(Vec2 start, Vec2 end, kSTATE state) {
    if (!IsAlive()) return;
    m_StartPosition = start;
    m_EndPosition = end;
    m_MoveTime = 0;
    SetState(state);
    if (state == kSTATE::EndMove) return UpdatePanelDepth();

    const auto rows = static_cast<float>(PathFinder::Instance().MaxRow());
    m_FinishMoveSpeed = std::abs(end.y - start.y) / rows / rows / kFINISH_MOVE_SPEED;
    GetNode().SetLocalPosition(start);
    if (start.x != end.x) m_TransOfBody->SetLocalScale(start.x < end.x ? kRIGHT_BODY_SCALE : kLEFT_BODY_SCALE);
}

void BaseUnit::SetMoveEndPoint(Vec2 endPoint) {
    if (!IsAlive()) return;
    SetMovePosition(GetNode().LocalPosition(), endPoint, kSTATE::Clear);
    PlayFootsteps();
}

void BaseUnit::PlayFootsteps() {
    using namespace Kelvarine;
    SoundManager::Instance().PlayEffectTemp(kBUNDLE::Effect, kSOUND_EFFECT::HeroMove);
}

}  // namespace game
