#pragma once

#include "engine/scene/collider.h"

namespace widgets {

/// A box that takes the finger, for all the components on its node: they get OnPress, OnDrag and OnClick. Where areas
/// overlap, the one drawn on top has it, so an area that nobody listens to is a shield for what lies beneath.
///
/// Without a `size` it covers the node's widget, however that changes. It makes no contacts.
class TouchArea : public engine::Collider {
public:
    /// Gives up a size of its own, to cover the widget again.
    void FitToWidget() { size = center = {0, 0}; }

    /// In the node's own space.
    virtual engine::Rect Area() const;
    /// Its place among the widgets of its panel: that of its own widget, or else of the lowest one below its node.
    virtual int Depth() const;
    /// Also requires that no panel clips the point away.
    bool IsHitAt(engine::Vec2 point) const override;

protected:
    void OnBind(engine::Binder& binder) override;
    void OnEnable() override;

private:
    bool MakesContacts() const override { return false; }
    void OnFocus(bool hasFocus) override;

    BOOST_DESCRIBE_CLASS(TouchArea, (engine::Collider), (), (), ())
};

}  // namespace widgets
