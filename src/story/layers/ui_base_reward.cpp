/*
 * Shows a reward and keeps the direction open until FinishDirection hides it; a call while no
 * direction is open does nothing.
 */
#include "story/layers/ui_base_reward.h"

#include "engine/scene/register.h"

namespace Kelvarine {

REGISTER_COMPONENT(UIBaseReward);

void UIBaseReward::DisposeObject() {
    m_Data.reset();
    SLayer::DisposeObject();
}

void UIBaseReward::FinishDirection() {
    if (!m_IsEnableDirection) return;
    Hide();
    SetEnableDirection(false);
}

void UIBaseReward::UpdateUI(const VNRewardData& data) {
    m_Data = data;
    m_IsEnableDirection = true;
    Show();
}

}  // namespace Kelvarine
