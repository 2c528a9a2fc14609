#pragma once

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "widgets/sprite.h"

namespace game {

/// A width of 0 would give the sprite its picture's own, so an empty gauge is switched off.
inline void SetGaugeWidth(widgets::Sprite& gauge, int width) {
    gauge.size.x = static_cast<float>(width);
    gauge.SetEnabled(width > 0);
}

/// A random offset of up to `reach` either way. It is only for the eye, and draws nothing from the game's numbers.
inline engine::Vec2 RandomNudge(const engine::Node& node, engine::Vec2 reach) {
    engine::RandomStream stream(static_cast<std::uint64_t>(engine::Time::Frame() << 20) + node.InstanceId());
    const float x = stream.Float(-reach.x, reach.x);
    return {x, stream.Float(-reach.y, reach.y)};
}

}  // namespace game
