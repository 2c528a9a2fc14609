/*
 * Raises the background's alpha from 0 to 1 over kDURING seconds, then pops its own layer.
 */
#include "battle/screens/wave_break/ui_fade.h"

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"

namespace game {

REGISTER_COMPONENT(UIFade);

void UIFade::Initialization() {
    SLayer::Initialization();
    m_SpriteBG->alpha = 0;
    m_RemainTime = kDURING;
}

void UIFade::FrameStep() {
    m_RemainTime -= Time::Delta();
    // With 0.6 of 1.5 seconds left, alpha is 1 - 0.4 = 0.6; the clamp catches a last frame that
    // overshoots.
    m_SpriteBG->alpha = Clamp01(1 - m_RemainTime / kDURING);
    if (m_RemainTime <= 0) GameManager::Instance().Pop<UIFade>();
}

}  // namespace game
