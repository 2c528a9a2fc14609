#pragma once

#include "widgets/sprite.h"

namespace game {

/// A width of 0 would give the sprite its picture's own, so an empty gauge is switched off.
inline void SetGaugeWidth(widgets::Sprite& gauge, int width) {
    gauge.size.x = static_cast<float>(width);
    gauge.SetEnabled(width > 0);
}

}  // namespace game
