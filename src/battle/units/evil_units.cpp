/*
 * Evil allies remember the cell they were first given and return to it, or to a free one found
 * from it, at each Reposition. The archer looks for its target again as it fires, so an arrow
 * never follows a stale choice.
 */
#include "battle/units/evil_units.h"

#include "battle/effects/attack_area.h"
#include "battle/effects/shots.h"
#include "battle/manager/battle_pools.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(EvilKnightUnit);
REGISTER_COMPONENT(EvilArcherUnit);

REGISTER_BATTLE_POOL(EvilKnightUnit, Constants::kPREFAB_UNIT_HERO_EVIL_KNIGHT, 1);
REGISTER_BATTLE_POOL(EvilArcherUnit, Constants::kPREFAB_UNIT_HERO_EVIL_ARCHER, 1);

void EvilUnit::UpdateUnit(Row<EnemyInfoData> data, int row, int col) {
    BaseUnit::UpdateUnit(std::move(data), row, col, kUNIT_TYPE::Evil);
    m_FirstMatrix = GetMatrixData();
}

void EvilUnit::Reposition() {
    if (!IsAlive()) return;
    // If no free tile is found, ClaimCell receives nothing and claims the cell the unit already
    // has.
    ClaimCell(PathFinder::Instance().FindEmptyTile(m_FirstMatrix));
    SetState(kSTATE::Ready);
    Show();
}

void EvilUnit::Dead() {
    LeaveSmoke();
    AllyUnit::Dead();
}

void EvilArcherUnit::Attack() {
    m_Target = FindTarget();
    if (!HasSolidTarget()) return;

    PlayAttackSound();
    if (auto* arrow = PopOnField<EvilArrow>(GetNode())) arrow->UpdateBullet(m_Target->GetNode(), m_Data->Attack);
}

bool EvilArcherUnit::IsAttackArea() {
    return m_Target && m_AttackArea->IsAttackArea(m_Target->GetColliderBounds());
}

}  // namespace game
