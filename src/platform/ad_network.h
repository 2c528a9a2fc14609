#pragma once

#include <string>

#include "engine/core/event.h"

namespace platform {

/// The ad service. An ad is requested for a placement, announced as loaded, and can then be shown once.
class AdNetwork {
public:
    enum class kEVENT {
        Initialized,
        BannerFailed,
        InterstitialLoaded,
        InterstitialFailed,
        InterstitialDismissed,
        InterstitialExpired,
        VideoLoaded,
        VideoFailed,
        VideoExpired,
        VideoFailedToPlay,
        VideoRewarded,  // comes before VideoClosed
        VideoClosed,
        VideoLeftApplication
    };

    static AdNetwork& Get();
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& anyPlacement) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportApplicationOpen(const std::string& appId) = 0;
    virtual void LoadPlugins(const std::string& placement) = 0;

    /// 320 by 50, at the bottom centre.
    virtual void RequestBanner(const std::string& placement) = 0;
    virtual void DestroyBanner(const std::string& placement) = 0;

    virtual void RequestInterstitial(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void RequestRewardedVideo(const std::string& placement) = 0;
    virtual bool HasRewardedVideo(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    engine::Event<kEVENT> OnEvent;
};

}  // namespace platform
