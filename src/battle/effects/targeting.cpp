/*
 * Tells effects whom they touched and whether their unit can still be followed.
 */
#include "battle/effects/targeting.h"

#include "battle/units/enemy_unit.h"
#include "engine/scene/collider.h"

namespace game {

EnemyUnit* GetTouchedEnemy(const engine::Collider& other) {
    return other.HasTag(kTAG::Enemy) ? other.GetComponent<EnemyUnit>() : nullptr;
}

bool IsGone(const BaseUnit* unit) {
    return !unit || !unit->IsAlive() || !unit->GetNode().IsActiveSelf();
}

bool IsHiddenWithBattle(const BaseUnit* unit) {
    // Active itself but not in the scene means that some parent is hidden.
    return unit && unit->GetNode().IsActiveSelf() && !unit->GetNode().IsActive();
}

}  // namespace game
