/*
 * Counts game time through a delay and then through passes, and writes the blended alpha to the
 * widget each frame.
 */
#include "framework/layout/ui_tween_alpha.h"

#include "engine/scene/register.h"
#include "widgets/widget.h"

namespace Kelvarine {

REGISTER_COMPONENT(UITweenAlpha);

void UITweenAlpha::ResetToPlay() {
    m_PlayTime = 0;
    m_IsReverse = false;
    m_IsEndStartDelay = true;
}

void UITweenAlpha::FrameStep() {
    m_PlayTime += Time::Delta();
    if (m_IsEndStartDelay) {
        if (m_PlayTime <= m_StartDelay) return;
        // Time beyond the delay is dropped, so a pass starts exactly at its first alpha.
        m_PlayTime = 0;
        m_IsEndStartDelay = false;
    }

    // A duration of zero ends the pass in its first frame.
    const float t = m_During > 0 ? m_PlayTime / m_During : 1;
    if (m_Widget) m_Widget->alpha = m_IsReverse ? Lerp(m_To, m_From, t) : Lerp(m_From, m_To, t);
    if (t < 1) return;

    if (m_Type == kTYPE::Once) return SetEnabled(false);
    m_PlayTime = 0;
    if (m_Type == kTYPE::PingPong) m_IsReverse = !m_IsReverse;
}

}  // namespace Kelvarine
