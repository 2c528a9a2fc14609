#pragma once

#include <optional>

#include "framework/core/s_layer.h"
#include "services/analytics_manager.h"

namespace game {

using namespace Kelvarine;

/// A screen on which something can be had for a video. While it waits for one it takes no other payment and stays
/// open, so that a reward always finds the screen as it was.
class UIVideoLayer : public SLayer {
public:
    /// Runs `onRewarded` if the video is watched to its end, and reports it as `kind`. Ignored during another.
    void WatchVideo(std::optional<AnalyticsManager::kTYPE> kind, Action onRewarded);
    bool IsWaitingForVideo() const { return m_IsWaitingForVideo; }

private:
    bool m_IsWaitingForVideo = false;

    BOOST_DESCRIBE_CLASS(UIVideoLayer, (SLayer), (), (), ())
};

}  // namespace game
