#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "framework/core/game_manager.h"

namespace game {

/// The point on a circle around the origin, at so many degrees clockwise from straight above.
inline engine::Vec2 GetClockPosition(float radius, float degrees) {
    const float angle = engine::Radians(degrees);
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

/// The y of the design screen's top edge, where whatever flies up the field ends.
inline float GetScreenTop() {
    return Kelvarine::GameManager::Instance().GameScreenSize.y * 0.5f;
}

}  // namespace game
