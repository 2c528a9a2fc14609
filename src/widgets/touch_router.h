#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace widgets {

class ScrollView;
class TouchArea;

/// Turns the finger into the presses, drags and clicks of the topmost touch area, and into scrolling.
///
/// Whoever hears of a press hears of its release: also when the area is hidden, focus is lost or a scroll view takes
/// the finger over. None of those is a click.
class TouchRouter final : public engine::Object {
public:
    static TouchRouter& Get();
    TouchRouter();

    /// The area that a press at that pixel of the device would reach, if any.
    TouchArea* AreaAt(engine::Vec2 pixel) const;

    /// An area is listed for as long as it runs.
    void Add(TouchArea& area);
    /// Ends the present touch, if there is one, without a click.
    void Cancel();

private:
    void Route();
    void Press(engine::Vec2 pixel);
    void Move(engine::Vec2 pixel);
    void Release();
    void ReleaseListeners();
    void Scroll(engine::Vec2 from, engine::Vec2 to);
    ScrollView* ScrollViewAt(engine::Vec2 pixel) const;

    std::vector<engine::Ref<TouchArea>> m_Areas;

    engine::Ref<TouchArea> m_Area;
    std::vector<engine::Ref<engine::Component>> m_Listeners;
    /// The scroll view around the pressed area, which has the finger once m_Area is gone.
    engine::Ref<ScrollView> m_ScrollView;
    engine::Vec2 m_PressedAt{0};
    engine::Vec2 m_LastAt{0};
    bool m_IsDragging = false;
};

}  // namespace widgets
