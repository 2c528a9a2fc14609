#pragma once

#include "engine/core/time.h"

namespace game {

/// Adds this step's time to `tick`, and tells whether an `interval` is full. The surplus counts toward the next one.
inline bool AdvanceTick(float& tick, float interval) {
    tick += engine::Time::Delta();
    if (tick < interval) return false;
    tick -= interval;
    return true;
}

/// The duration of a poison or an aura that is limited only by the life of its bearer.
inline constexpr float kLIMITED_DURATION = -1;

/// Takes one second off `duration`, and tells whether that was the last.
inline bool SpendSecond(float& duration) {
    return duration != kLIMITED_DURATION && --duration <= 0;
}

}  // namespace game
