#pragma once

#include "engine/core/math.h"

namespace game {

class BaseUnit;

/// Puts the object of that hero's buff on the field, if the buff has one. Each starts in its own way: on the hero, at
/// `position`, or on the enemy whose instance id is `targetId`.
void StartColorBuff(BaseUnit& hero, int buffIndex, int damage, int targetId, engine::Vec2 position);

/// Lets that hero's kind of rock fall on `position`, hurting nobody.
void DropHarmlessRock(int heroIndex, engine::Vec2 position);

}  // namespace game
