#pragma once

#include "framework/core/s_layer.h"

namespace Kelvarine {

/// Keeps the player's hands off the screen while the game waits for an answer from outside, and shows a spinner when
/// the wait is not over at once. It stays open, shown or hidden. The back key passes through it.
class UINetworkProgress final : public SLayer {
public:
    /// Makes the layer follow a service's connect event besides the packet queue's, whenever it is opened in this game.
    /// The event has to outlive the game.
    static void Follow(Event<bool>& onConnect);

    void Initialization() override;
    void DisposeObject() override;
    void Show() override;

    /// The events are not counted: any end of a wait hides the layer.
    void UpdateState(bool connect);

private:
    void Subscribe(Event<bool>& onConnect);
    void FrameStep() override;

    float kDELAY_TIME = 0.15f;  // seconds before the spinner shows
    Ref<Node> m_Root;
    float m_ShowTime = 0;

    BOOST_DESCRIBE_CLASS(UINetworkProgress, (SLayer), (), (), (kDELAY_TIME, m_Root))
};

}  // namespace Kelvarine
