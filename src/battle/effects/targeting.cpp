#include "battle/effects/targeting.h"

#include "battle/units/enemy_unit.h"
#include "engine/scene/collider.h"
#include "framework/core/game_manager.h"

namespace game {

EnemyUnit* GetTouchedEnemy(const engine::Collider& other) {
    return other.HasTag(kTAG::Enemy) ? other.GetComponent<EnemyUnit>() : nullptr;
}

bool IsGone(const BaseUnit* unit) {
    return !unit || !unit->IsAlive() || !unit->GetNode().IsActive();
}

engine::Vec2 GetClockPosition(float radius, float degrees) {
    const float angle = engine::Radians(degrees);
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

float GetScreenTop() {
    return Kelvarine::GameManager::Instance().GameScreenSize.y * 0.5f;
}

}  // namespace game
