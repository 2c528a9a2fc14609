#pragma once

#include "engine/draw/drawable.h"

namespace widgets {

using namespace engine;

/// The point of a widget that lies on its node.
enum class kPIVOT { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(kPIVOT, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// A rectangle on the screen. By itself it shows nothing, and serves to fade what is below it.
class Widget : public Drawable {
public:
    /// `size`, or what the widget shows where that leaves it open.
    virtual Vec2 Size() const { return size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The rectangle that it takes up around its node.
    Rect Area() const;

    /// Gives it the size of what it shows. The node's scale stays as it is.
    virtual void MakePixelPerfect() {}

    void Draw(Canvas&) const override {}
    std::optional<Rect> Extent() const override { return Area(); }

    Vec2 size{0};
    kPIVOT pivot = kPIVOT::Center;
    /// Tints this widget alone; `alpha` reaches those below it too.
    Color color;

protected:
    /// The pivot from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 PivotShare() const;

    BOOST_DESCRIBE_CLASS(Widget, (Drawable), (size, pivot, color), (), ())
};

}  // namespace widgets
