/*
 * Turns the release of a pointer into the choice of a spot on the picture. UpdateUI stores the
 * spots and raises the direction flag, and each step then tests for a release and passes the INDEX
 * of the spot hit to OnSelected.
 */
#include "story/layers/ui_base_inference.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"

namespace Kelvarine {
namespace {

// The start counts and the end does not: 100 with length 50 takes 100 up to just under 150.
bool IsWithin(double value, int start, int length) {
    return value >= start && value - start < length;
}

}  // namespace

REGISTER_COMPONENT(UIBaseInference);

void UIBaseInference::DisposeObject() {
    m_List.clear();
    SLayer::DisposeObject();
}

void UIBaseInference::UpdateUI(float, const std::vector<VNInferenceData>& list) {
    m_List = list;
    m_IsEnableDirection = true;
    Show();
}

void UIBaseInference::FrameStep() {
    // A frame has one physics step, or none while time stands still.
    if (Time::Delta() <= 0) TestRelease();
}

void UIBaseInference::TestRelease() {
    if (!Input::WasReleased()) return;

    const GameManager& screen = GameManager::Instance();
    // Pointer heights count from the bottom and spots from the top. On a 1920 by 1080 device with
    // a 1280 by 720 game screen, a pointer at (960, 270) becomes (960, 810) and then (640, 540).
    const Vec2 fromTopLeft{Input::Pointer().x, screen.DeviceScreenSize.y - Input::Pointer().y};
    const Vec2 point = fromTopLeft * screen.GameScreenSize / screen.DeviceScreenSize;
    // Where spots overlap, the first in the list wins.
    for (const VNInferenceData& spot : m_List) {
        if (IsWithin(point.x, spot.X, spot.WIDTH) && IsWithin(point.y, spot.Y, spot.HEIGHT)) {
            return OnSelected(spot.INDEX);
        }
    }
}

}  // namespace Kelvarine
