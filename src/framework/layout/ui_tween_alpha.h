#pragma once

#include "framework/core/s_object.h"

namespace widgets {
class Widget;
}

namespace Kelvarine {

/// Fades a widget in game time: once, over and over, or to and fro. One that runs once disables itself at the end.
class UITweenAlpha final : public SObject {
public:
    enum class kTYPE { Once, Loop, PingPong };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Once, Loop, PingPong)

    /// Back to the start, with the delay still to come. It does not enable the component.
    void ResetToPlay();
    void DisposeObject() override { m_Widget = nullptr; }

    float From() const { return m_From; }
    float To() const { return m_To; }
    float During() const { return m_During; }
    float StartDelay() const { return m_StartDelay; }
    void SetFrom(float alpha) { m_From = alpha; }
    void SetTo(float alpha) { m_To = alpha; }
    void SetDuring(float seconds) { m_During = seconds; }
    void SetStartDelay(float seconds) { m_StartDelay = seconds; }

private:
    void FrameStep() override;

    float m_From = 0;
    float m_To = 1;
    kTYPE m_Type = kTYPE::Once;
    float m_During = 1;  // seconds of one pass
    float m_StartDelay = 0;
    Ref<Widget> m_Widget;

    float m_PlayTime = 0;
    bool m_IsReverse = false;
    bool m_IsEndStartDelay = true;  // the delay has yet to end

    BOOST_DESCRIBE_CLASS(UITweenAlpha, (SObject), (), (), (m_From, m_To, m_Type, m_During, m_StartDelay, m_Widget))
};

}  // namespace Kelvarine
