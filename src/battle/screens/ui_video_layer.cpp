/*
 * Shows rewarded videos for the screens built on this layer, one at a time, and runs the reward
 * only if the video ends as Rewarded.
 */
#include "battle/screens/ui_video_layer.h"

#include "services/mopub_manager.h"

namespace game {

void UIVideoLayer::WatchVideo(std::optional<AnalyticsManager::kTYPE> kind, Action onRewarded) {
    if (std::exchange(m_IsWaitingForVideo, true)) return;
    MopubManager::Instance().ShowRewardedVideo(Guard([=, this](MopubManager::kSTATE state) {
        // Cleared whatever the outcome, so that a video without a reward can be tried again.
        m_IsWaitingForVideo = false;
        if (state != MopubManager::kSTATE::Rewarded) return;
        if (kind) AnalyticsManager::Instance().WatchRV(*kind);
        onRewarded();
    }));
}

}  // namespace game
