#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "platform/ad_network.h"

namespace game {

/// Wraps the ad service. Every ad button calls ShowRewardedVideo and grants its reward on Rewarded only. With the
/// no-ads item nothing is shown, and every video counts as watched at once.
class MopubManager final : public Kelvarine::SingletonGameObject<MopubManager> {
public:
    enum class kSTATE { None, NotLoaded, Rewarded, Cancel };

    static constexpr auto kIS_EVENT_NAME = "IS_Impression";
    static constexpr auto kRV_EVENT_NAME = "RV_Impression";

    /// True when the player begins to wait for an ad, false when it is over.
    static inline engine::Event<bool> OnConnect;

    void DisposeObject() override;

    /// Calls back once, unless another video is asked for first. A screen wraps its callback in Guard.
    void ShowRewardedVideo(std::function<void(kSTATE)> rewardCallback);
    /// Calls back once, whether or not an ad could be shown.
    void ShowInterstitial(engine::Action closeCallback);
    void ShowBanner();
    void HideBanner();

    bool AdsIgnore() const { return m_IsAdsIgnore; }
    void SetAdsIgnore(bool isAdsIgnore) { m_IsAdsIgnore = isAdsIgnore; }

    /// Reports an impression and what it earned.
    void InAppEventTracking(const std::string& eventName, float revenue);

private:
    void OnCreate() override;
    void OnAdEvent(platform::AdNetwork::kEVENT event);
    void OnInitialized();

    void LoadRewardedAd();
    void PlayRewardedVideo();
    void EndRewardedVideo(kSTATE state);
    void LoadInterstitial();
    void EndInterstitial();
    void LoadSoon(std::string_view loader);

    std::function<void(kSTATE)> m_RewardedVideoCallback;
    engine::Action m_InterstitialCloseCallback;
    bool m_IsAdsIgnore = false;
    bool m_IsLoadedInterstitial = false;
    bool m_IsShowBanner = false;

    BOOST_DESCRIBE_CLASS(MopubManager, (SingletonGameObject<MopubManager>), (), (), (LoadRewardedAd, LoadInterstitial))
};

}  // namespace game
