#include "widgets/scroll_view.h"

#include <limits>

#include "engine/scene/register.h"
#include "widgets/grid.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace widgets {
namespace {

// Speeds are in units a frame, and shares are taken once a frame.
constexpr float kGLIDE = 0.95f;         // of the speed is kept
constexpr float kBRAKE = 0.5f;          // of the speed is kept past an end
constexpr float kSPRING = 0.2f;         // of the overshoot is taken back
constexpr float kFINGER_WEIGHT = 0.4f;  // of the speed comes from the latest movement
constexpr float kRACING_SPEED = 6;
constexpr float kRESTING_SPEED = 0.1f;
constexpr float kGIVE = 80;  // the overshoot at which the content follows the finger half as far
constexpr float kNOTCH = 120;

}  // namespace

REGISTER_COMPONENT(ScrollView);

Panel& ScrollView::GetPanel() const {
    return *GetComponent<Panel>();
}

void ScrollView::ResetPosition() {
    for (Grid* grid : GetNode().GetComponentsInChildren<Grid>()) grid->Reposition();
    m_IsCoasting = false;
    m_Speed = 0;
    MoveBy(GetRange().top - Offset());
}

float ScrollView::Offset() const {
    return -GetPanel().clipOffset.y;
}

void ScrollView::Grab() {
    m_IsHeld = true;
    m_IsCoasting = false;
    m_Speed = m_DraggedThisFrame = 0;
}

void ScrollView::Drag(float distance) {
    // In small steps, so that one long jump of the finger meets the same resistance as a slow pull.
    const Range range = GetRange();
    const int steps = 1 + ToInt(std::abs(distance) / 8);
    float offset = Offset();
    for (int i = 0; i < steps; ++i) {
        const float overshoot = offset - std::clamp(offset, range.top, range.bottom);
        const float strain = overshoot * distance > 0 ? overshoot / kGIVE : 0;
        offset += distance / static_cast<float>(steps) / (1 + strain * strain);
    }
    m_DraggedThisFrame += offset - Offset();
    MoveBy(offset - Offset());
}

void ScrollView::LetGo() {
    m_IsHeld = false;
    m_IsCoasting = true;
}

void ScrollView::Wheel(float notches) {
    // As much speed as glides to a stop at the goal.
    const Range range = GetRange();
    const float goal = std::clamp(Offset() + m_Speed / (1 - kGLIDE) - notches * kNOTCH, range.top, range.bottom);
    m_Speed = (goal - Offset()) * (1 - kGLIDE);
    m_IsCoasting = true;
}

bool ScrollView::IsRacing() const {
    return std::abs(m_Speed) > kRACING_SPEED;
}

Rect ScrollView::Area() const {
    return GetPanel().ClipArea().value_or(Rect{});
}

int ScrollView::Depth() const {
    return std::numeric_limits<int>::min();
}

void ScrollView::OnBind(Binder& binder) {
    const auto* panel = GetComponent<Panel>();
    if (!panel || !panel->IsClipping()) binder.Fail("needs a Panel with a clip on its node");
}

void ScrollView::AnimationStep() {
    if (m_IsHeld) m_Speed = Lerp(m_Speed, std::exchange(m_DraggedThisFrame, 0.f), kFINGER_WEIGHT);
    if (!m_IsCoasting) return;

    MoveBy(m_Speed);
    const float overshoot = Overshoot();
    m_Speed *= overshoot == 0 ? kGLIDE : kBRAKE;
    m_IsCoasting = std::abs(m_Speed) > kRESTING_SPEED || std::abs(overshoot) * kSPRING > kRESTING_SPEED;
    MoveBy(-overshoot * (m_IsCoasting ? kSPRING : 1));
    if (!m_IsCoasting) m_Speed = 0;
}

ScrollView::Range ScrollView::GetRange() const {
    const auto toLocal = GetNode().World().Inverse();
    float highest = std::numeric_limits<float>::lowest(), lowest = std::numeric_limits<float>::max();
    for (const Widget* widget : GetNode().GetComponentsInChildren<Widget>()) {
        // Not IsRunning: a hidden screen, too, resets its lists.
        const Node* shown = &widget->GetNode();
        while (shown != &GetNode() && shown->IsActiveSelf()) shown = shown->Parent();
        if (!toLocal || shown != &GetNode() || !widget->IsEnabled()) continue;

        const Rect area = (*toLocal * widget->GetNode().World()).Bounds(widget->Area());
        highest = std::max(highest, area.max.y);
        lowest = std::min(lowest, area.min.y);
    }
    if (highest < lowest) return {};

    const Rect window = Rect::Around(GetPanel().clipCenter, GetPanel().clip);
    const float top = window.max.y - padding - highest;
    return {top, std::max(top, window.min.y + padding - lowest)};
}

float ScrollView::Overshoot() const {
    const Range range = GetRange();
    return Offset() - std::clamp(Offset(), range.top, range.bottom);
}

void ScrollView::MoveBy(float distance) {
    Node& node = GetNode();
    node.SetLocalPosition(node.LocalPosition() + Vec2{0, distance * node.LocalScale().y});
    GetPanel().clipOffset.y -= distance;
}

}  // namespace widgets
