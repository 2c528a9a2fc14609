#include "lobby/upgrade/ui_hero_level_up_button.h"

#include "engine/scene/register.h"

namespace game {
namespace {

/// Each wait is this share of the one before.
constexpr float kQUICKENING = 0.75f;

}  // namespace

REGISTER_COMPONENT(UIHeroLevelUpButton);

void UIHeroLevelUpButton::OnPress(bool isPressed) {
    m_IsPress = isPressed;
    m_Tick = 0;
    m_Interval = kINTERVAL;
    if (isPressed) m_EventDelegate();
}

void UIHeroLevelUpButton::FrameStep() {
    if (!m_IsPress) return;
    m_Tick += engine::Time::Delta();
    if (m_Tick < m_Interval) return;

    m_Tick -= m_Interval;
    m_Interval *= kQUICKENING;
    m_EventDelegate();
}

}  // namespace game
