#pragma once

#include "engine/scene/component.h"
#include "framework/core/kelvarine.h"

namespace Kelvarine {

/// Shrinks a button while the finger is on it. It takes over any scale tween of its target.
class UIButtonScale final : public Component {
public:
    void OnPress(bool isPressed) override;

    /// Its own node, unless given.
    Ref<Node> tweenTarget;
    Vec2 pressed{0.9f};
    /// A finger does not hover, so this has no effect.
    Vec2 hover{1.1f};
    float duration = 0.05f;

private:
    void OnStart() override;
    void OnDisable() override;

    Vec2 mScale{1};
    bool mStarted = false;

    BOOST_DESCRIBE_CLASS(UIButtonScale, (Component), (tweenTarget, pressed, hover, duration), (), ())
};

}  // namespace Kelvarine
