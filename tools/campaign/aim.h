#pragma once

#include <span>

#include "data/enumerations.h"
#include "engine/core/math.h"

namespace campaign {

struct Foe {
    engine::Vec2 place{0};  // on the screen
    bool isBoss = false;
};

/// Where that hero's skill of that level catches the most of these foes. There must be at least one.
engine::Vec2 Aim(game::kHERO hero, int level, std::span<const Foe> foes);

}  // namespace campaign
