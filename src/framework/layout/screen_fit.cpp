/*
 * Adapts nodes to a device whose shape differs from the design screen, by the FixPixel and Ratio
 * of GameManager. FixedPosition adds to its node's position, FixedRatio multiplies its node's
 * scale. Both start from the present value, so running either twice applies the change twice.
 */
#include "framework/layout/screen_fit.h"

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"

namespace Kelvarine {
namespace {

float BandsUpward(FixedPosition::kTYPE type) {
    switch (type) {
        using enum FixedPosition::kTYPE;
        case Top: return 1;
        case Bottom: return -1;
        case HalfTop: return 0.5f;
        case HalfBottom: return -0.5f;
        default: return 0;
    }
}

}  // namespace

REGISTER_COMPONENT(FixedPosition);
REGISTER_COMPONENT(FixedRatio);

void FixedPosition::OnCreate() {
    if (!kAUTOMATIC_START) return;
    UpdatePosition();
    Destroy();
}

void FixedPosition::UpdatePosition() {
    const GameManager& game = GameManager::Instance();
    // Landscape leaves the node alone. In portrait, HalfBottom adds -0.5 times FixPixel, and None
    // adds nothing.
    if (game.IsPortrait()) GetNode().SetLocalPosition(GetNode().LocalPosition() + game.FixPixel * BandsUpward(m_Type));
}

void FixedPosition::UpdatePosition(kTYPE type) {
    m_Type = type;
    UpdatePosition();
}

void FixedRatio::Act() {
    Vec2 ratio = GameManager::Instance().Ratio;
    // With a Ratio of (1, 1.2), FitToPortrait scales both axes by 1.2 and FitToHorizontal both by
    // 1.
    if (m_Type == kTYPE::FitToPortrait) ratio.x = ratio.y;
    if (m_Type == kTYPE::FitToHorizontal) ratio.y = ratio.x;
    GetNode().SetLocalScale(GetNode().LocalScale() * ratio);
}

}  // namespace Kelvarine
