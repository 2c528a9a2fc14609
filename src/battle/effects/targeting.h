#pragma once

namespace engine {
class Collider;
}

namespace game {

class BaseUnit;
class EnemyUnit;

/// The enemy whose collider this is, or null.
EnemyUnit* GetTouchedEnemy(const engine::Collider& other);

/// Whether an effect has nobody left to follow: the unit is missing, dead or hidden itself.
bool IsGone(const BaseUnit* unit);

/// Whether the unit is only hidden with the whole battle, as under the shop. It stands still until the battle is shown
/// again, and so does whatever follows it.
bool IsHiddenWithBattle(const BaseUnit* unit);

}  // namespace game
