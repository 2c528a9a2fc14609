#pragma once

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace game {

/// A button that acts when it is pressed, and again and again, ever faster, for as long as it is held.
class UIHeroLevelUpButton final : public engine::Component {
public:
    void OnPress(bool isPressed) override;
    /// Stops repeating until the next press.
    void SetDisable() { m_IsPress = false; }

private:
    void FrameStep() override;

    float kINTERVAL = 1;  // seconds to the first repeat
    engine::Handler m_EventDelegate;
    bool m_IsPress = false;
    float m_Tick = 0;
    float m_Interval = 0;

    BOOST_DESCRIBE_CLASS(UIHeroLevelUpButton, (engine::Component), (), (), (kINTERVAL, m_EventDelegate))
};

}  // namespace game
