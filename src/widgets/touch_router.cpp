/*
 * Follows one finger from press to release. On each input event Route first drops an area or
 * scroll view that has stopped running, then presses, moves, releases or cancels. A press picks
 * the scroll view and the topmost area; past the slack it becomes a drag, which goes to the scroll
 * view if there is one and otherwise to the components on the area's node.
 */
#include "widgets/touch_router.h"

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/engine.h"
#include "widgets/scroll_view.h"

namespace widgets {

using namespace engine;

namespace {

/// Design units that a finger may wander before it is dragging.
constexpr float kSLACK = 14;

}  // namespace

TouchRouter& TouchRouter::Get() {
    return Instances::Of<TouchRouter>();
}

TouchRouter::TouchRouter() {
    Engine::Get().OnInput.Subscribe(*this, [this] { Route(); });
}

TouchArea* TouchRouter::AreaAt(Vec2 pixel) const {
    TouchArea* top = nullptr;
    DrawOrder topOrder;
    for (TouchArea* area : m_Areas) {
        if (!area || !area->IsRunning() || !Scene::Get().IsAwake(*area)) continue;
        const Camera* camera = Camera::Showing(area->GetNode());
        if (!camera || !area->IsHitAt(camera->ScreenToWorld(pixel))) continue;

        DrawOrder order = DrawOrder::Of(area->GetNode(), area->Depth());
        // On equal order the area listed first keeps its place.
        if (!top || order > topOrder) {
            top = area;
            topOrder = std::move(order);
        }
    }
    return top;
}

void TouchRouter::Add(TouchArea& area) {
    // The area itself goes out too, so enabling it again moves it to the end instead of listing it
    // twice.
    std::erase_if(m_Areas, [&](TouchArea* listed) { return !listed || !listed->IsRunning() || listed == &area; });
    m_Areas.emplace_back(&area);
}

void TouchRouter::Cancel() {
    if (ScrollView* view = std::exchange(m_ScrollView, nullptr)) view->LetGo();
    ReleaseListeners();
}

void TouchRouter::Route() {
    if (!m_Area || !m_Area->IsRunning()) ReleaseListeners();
    if (m_ScrollView && !m_ScrollView->IsRunning()) Cancel();

    const Vec2 pointer = Input::Pointer();
    if (Input::WasPressed()) {
        Press(pointer);
    } else if (Input::IsHeld() || Input::WasReleased()) {
        Move(pointer);
        if (Input::WasReleased()) Release();
    } else {
        Cancel();
        if (ScrollView* view = Input::Wheel() != 0 ? ScrollViewAt(pointer) : nullptr) view->Wheel(Input::Wheel());
    }
}

void TouchRouter::Press(Vec2 pixel) {
    Cancel();
    m_PressedAt = m_LastAt = pixel;
    m_ScrollView = ScrollViewAt(pixel);
    // A press that catches a racing scroll view is a drag from the start, so it reaches no area
    // and cannot become a click.
    m_IsDragging = m_ScrollView && m_ScrollView->IsRacing();
    if (m_ScrollView) m_ScrollView->Grab();

    m_Area = m_IsDragging ? nullptr : AreaAt(pixel);
    if (!m_Area) return;
    m_Area->GetNode().ForEachRunning([this](Component& component) {
        m_Listeners.emplace_back(&component);
        component.OnPress(true);
    });
}

void TouchRouter::Move(Vec2 pixel) {
    // Once past the slack it stays a drag, even back at the start. At 1.5 design units per pixel,
    // 10 pixels make 15 and pass the 14.
    m_IsDragging = m_IsDragging || Distance(pixel, m_PressedAt) * DesignUnitsPerPixel() > kSLACK;
    if (!m_IsDragging || pixel == m_LastAt) return;

    // m_LastAt is still the press point at the first drag, so that step covers the slack too.
    const Vec2 from = std::exchange(m_LastAt, pixel);
    if (m_ScrollView) {
        Scroll(from, pixel);
        ReleaseListeners();
    } else if (m_Area) {
        m_Area->GetNode().ForEachRunning([&](Component& component) { component.OnDrag(pixel - from); });
    }
}

void TouchRouter::Release() {
    // A button may have shrunk from under a finger that never moved.
    const bool isClick = m_Area && (!m_IsDragging || AreaAt(m_LastAt) == m_Area);
    // Cancel clears m_Area, and the OnPress(false) it sends may stop the area; hence the copy and
    // the second look at IsRunning.
    const Ref<TouchArea> area = m_Area;
    Cancel();
    if (isClick && area && area->IsRunning()) {
        area->GetNode().ForEachRunning([](Component& component) { component.OnClick(); });
    }
}

void TouchRouter::ReleaseListeners() {
    m_Area = nullptr;
    // The list is emptied before the calls, so an OnPress that leads back here finds nothing to
    // release twice.
    for (Component* listener : std::exchange(m_Listeners, {})) {
        if (listener) listener->OnPress(false);
    }
}

void TouchRouter::Scroll(Vec2 from, Vec2 to) {
    const Node& node = m_ScrollView->GetNode();
    const Camera* camera = Camera::Showing(node);
    const auto toLocal = node.World().Inverse();
    if (camera && toLocal) {
        m_ScrollView->Drag(toLocal->Vector(camera->ScreenToWorld(to) - camera->ScreenToWorld(from)).y);
    }
}

ScrollView* TouchRouter::ScrollViewAt(Vec2 pixel) const {
    const TouchArea* area = AreaAt(pixel);
    ScrollView* view = area ? area->GetNode().GetComponentInParents<ScrollView>() : nullptr;
    return view && view->IsRunning() ? view : nullptr;
}

}  // namespace widgets
