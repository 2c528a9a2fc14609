/*
 * Places a widget's rectangle around its node by size and pivot.
 */
#include "widgets/widget.h"

#include "engine/scene/register.h"

namespace widgets {

REGISTER_COMPONENT(Widget);

Rect Widget::Area() const {
    const Vec2 extent = Size();
    const Vec2 corner = -extent * PivotShare();
    return {corner, corner + extent};
}

Vec2 Widget::PivotShare() const {
    // Left is 3 in kPIVOT's order: (0, 1) / 2 gives (0, 0.5).
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace widgets
