#pragma once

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

}  // namespace game
