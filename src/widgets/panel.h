#pragma once

#include "engine/draw/drawable.h"

namespace widgets {

using namespace engine;

/// A sheet of widgets: a screen, a unit, the inside of a scroll view. Its depth places the whole sheet among the
/// others, its alpha fades it, and it may clip it.
class Panel final : public DrawGroup {
public:
    bool IsClipping() const { return clip != Vec2{0}; }
    std::optional<Rect> ClipArea() const override;

    /// The size of the region that shows. With [0, 0] nothing is clipped.
    Vec2 clip{0};
    Vec2 clipCenter{0};
    /// Moves the region. A scroll view moves its node one way and this the other, so the region stays where it is.
    Vec2 clipOffset{0};

    BOOST_DESCRIBE_CLASS(Panel, (DrawGroup), (clip, clipCenter, clipOffset), (), ())
};

}  // namespace widgets
