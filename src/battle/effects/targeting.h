#pragma once

#include "engine/core/math.h"

namespace engine {
class Collider;
}

namespace game {

class BaseUnit;
class EnemyUnit;

/// The enemy whose collider this is, or null.
EnemyUnit* GetTouchedEnemy(const engine::Collider& other);

/// Whether an effect has nobody left to follow: the unit is missing, dead or hidden.
bool IsGone(const BaseUnit* unit);

/// The point on a circle around the origin, at so many degrees clockwise from straight above.
engine::Vec2 GetClockPosition(float radius, float degrees);

/// The y of the design screen's top edge, where whatever flies up the field ends.
float GetScreenTop();

}  // namespace game
