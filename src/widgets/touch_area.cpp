/*
 * Decides where a touch area lies, how deep it is and whether a point hits it, and lists it with
 * the router each time it is enabled.
 */
#include "widgets/touch_area.h"

#include "engine/scene/register.h"
#include "widgets/touch_router.h"
#include "widgets/widget.h"

namespace widgets {

REGISTER_COMPONENT(TouchArea);

Rect TouchArea::Area() const {
    // A size of zero on both sides means the widget's rectangle, read anew on each call; (0, 5)
    // counts as a size of its own.
    const Widget* widget = size == Vec2{0} ? GetComponent<Widget>() : nullptr;
    return widget ? widget->Area() : Rect::Around(center, size);
}

int TouchArea::Depth() const {
    if (const auto* own = GetComponent<Widget>()) return own->depth;
    const std::vector<Widget*> below = GetNode().GetComponentsInChildren<Widget>();
    return below.empty() ? 0 : std::ranges::min(below, {}, &Widget::depth)->depth;
}

bool TouchArea::IsHitAt(Vec2 point) const {
    const auto toLocal = GetNode().World().Inverse();
    // A node whose transform has no inverse, as at scale 0, cannot be hit.
    return toLocal && Area().Contains(toLocal->Point(point)) && !IsClippedAway(GetNode(), point);
}

void TouchArea::OnBind(Binder& binder) {
    if (radius != 0) binder.Fail("a touch area is a box, and has no radius");
    if (size == Vec2{0} && !GetComponent<Widget>()) binder.Fail("needs a size, or a widget on its node");
}

void TouchArea::OnEnable() {
    Collider::OnEnable();
    TouchRouter::Get().Add(*this);
}

void TouchArea::OnFocus(bool hasFocus) {
    if (!hasFocus) TouchRouter::Get().Cancel();
}

}  // namespace widgets
