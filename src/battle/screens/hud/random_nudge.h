#pragma once

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace game {

/// A random offset of up to `reach` either way. It is only for the eye, and draws nothing from the game's numbers.
inline engine::Vec2 RandomNudge(const engine::Node& node, engine::Vec2 reach) {
    engine::RandomStream stream(static_cast<std::uint64_t>(engine::Time::Frame() << 20) + node.InstanceId());
    const float x = stream.Float(-reach.x, reach.x);
    return {x, stream.Float(-reach.y, reach.y)};
}

}  // namespace game
