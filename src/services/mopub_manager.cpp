/*
 * Loads and shows rewarded videos, interstitials and banners, driven by the events of the ad
 * network. For a video or an interstitial, the Show method stores the caller's callback and either
 * shows the ad or requests it; the loaded event then finds the callback and shows the ad.
 * EndRewardedVideo and EndInterstitial end the wait, answer the caller and schedule the next load.
 * A stored callback therefore means that somebody is waiting, and an ad that loads without one is
 * kept for later.
 */
#include "services/mopub_manager.h"

#include <fmt/core.h>

#include "engine/scene/register.h"
#include "platform/cloud.h"
#include "services/apps_flyer_manager.h"
#include "services/facebook_manager.h"
#include "services/mopub_setting.h"

namespace game {
namespace {

using platform::AdNetwork;

constexpr float kRELOAD_DELAY = 1;  // seconds
// These spell the names of the two load methods, and LoadSoon hands them to Invoke and
// CancelInvoke.
constexpr auto kLOAD_REWARDED_AD = "LoadRewardedAd";
constexpr auto kLOAD_INTERSTITIAL = "LoadInterstitial";

const MopubSetting& Setting() {
    return MopubSetting::Instance();
}

bool HasRewardedVideo() {
    return AdNetwork::Get().HasRewardedVideo(Setting().RewardedVideoPlacement());
}

}  // namespace

REGISTER_COMPONENT(MopubManager);

void MopubManager::OnCreate() {
    AdNetwork& network = AdNetwork::Get();
    // Subscribed before Initialize, so that the Initialized event cannot be missed.
    network.OnEvent.Subscribe(*this, std::bind_front(&MopubManager::OnAdEvent, this));
    network.Initialize(Setting().RewardedVideoPlacement());
    network.ReportApplicationOpen(Setting().ItunesAppID());
}

void MopubManager::DisposeObject() {
    OnConnect.Clear();
    AdNetwork::Get().OnEvent.Unsubscribe(*this);
    SingletonGameObject::DisposeObject();
}

void MopubManager::OnAdEvent(AdNetwork::kEVENT event) {
    using enum AdNetwork::kEVENT;
    switch (event) {
        case Initialized: return OnInitialized();
        case BannerFailed:
            // A failed banner is requested again for as long as it is wanted; HideBanner clears
            // the flag and so stops the retries.
            if (!m_IsShowBanner) return;
            AdNetwork::Get().DestroyBanner(Setting().BannerPlacement());
            return ShowBanner();

        case InterstitialLoaded:
            m_IsLoadedInterstitial = true;
            if (m_InterstitialCloseCallback) AdNetwork::Get().ShowInterstitial(Setting().InterstitialPlacement());
            return;
        case InterstitialDismissed:
            // Only a dismissed interstitial has been seen, so only this case reports revenue
            // before it joins the common ending.
            InAppEventTracking(kIS_EVENT_NAME, Setting().InterstitialRevenue());
            [[fallthrough]];
        case InterstitialFailed:
        case InterstitialExpired: return EndInterstitial();

        case VideoLoaded:
            if (m_RewardedVideoCallback && HasRewardedVideo()) PlayRewardedVideo();
            return;
        case VideoRewarded: return EndRewardedVideo(kSTATE::Rewarded);
        case VideoClosed:
        case VideoLeftApplication: return EndRewardedVideo(kSTATE::Cancel);
        case VideoFailed:
        case VideoExpired:
        case VideoFailedToPlay: return EndRewardedVideo(kSTATE::NotLoaded);
    }
}

void MopubManager::OnInitialized() {
    const MopubSetting& setting = Setting();
    for (const std::string& placement :
         {setting.BannerPlacement(), setting.InterstitialPlacement(), setting.RewardedVideoPlacement()}) {
        // An empty placement means that this kind of ad is not set up, so it is neither prepared
        // here nor loaded below.
        if (!placement.empty()) AdNetwork::Get().LoadPlugins(placement);
    }
    if (!setting.InterstitialPlacement().empty()) LoadSoon(kLOAD_INTERSTITIAL);
    if (!setting.RewardedVideoPlacement().empty()) LoadSoon(kLOAD_REWARDED_AD);
}

void MopubManager::LoadSoon(std::string_view loader) {
    // Drops a load that is still pending, so two endings in a row leave one load, due a second
    // after the later one.
    CancelInvoke(loader);
    Invoke(loader, kRELOAD_DELAY);
}

void MopubManager::ShowRewardedVideo(std::function<void(kSTATE)> rewardCallback) {
    // The stored callback marks a waiting player, so it must not be empty. Calling an empty
    // std::function would also throw.
    if (!rewardCallback) rewardCallback = [](kSTATE) {};
    // With ads switched off, the player gets the reward without a video.
    if (m_IsAdsIgnore) return rewardCallback(kSTATE::Rewarded);
    if (!AdNetwork::Get().IsInitialized()) return rewardCallback(kSTATE::NotLoaded);

    OnConnect(true);
    // Stored before the request, because VideoLoaded plays the video only if it finds a callback.
    m_RewardedVideoCallback = std::move(rewardCallback);
    HasRewardedVideo() ? PlayRewardedVideo() : LoadRewardedAd();
}

void MopubManager::LoadRewardedAd() {
    if (!HasRewardedVideo()) AdNetwork::Get().RequestRewardedVideo(Setting().RewardedVideoPlacement());
}

void MopubManager::PlayRewardedVideo() {
    InAppEventTracking(kRV_EVENT_NAME, Setting().RewardedVideoRevenue());
    AdNetwork::Get().ShowRewardedVideo(Setting().RewardedVideoPlacement());
}

void MopubManager::EndRewardedVideo(kSTATE state) {
    OnConnect(false);
    // Whichever event ends the video first takes the callback. If VideoRewarded is followed by
    // VideoClosed, the second finds none, and the player is not told Cancel after Rewarded.
    if (const auto callback = std::exchange(m_RewardedVideoCallback, nullptr)) callback(state);
    LoadSoon(kLOAD_REWARDED_AD);
}

void MopubManager::ShowInterstitial(engine::Action closeCallback) {
    if (!closeCallback) closeCallback = [] {};
    // The caller goes on at once when no ad can come, just as if one had been closed.
    if (m_IsAdsIgnore || !AdNetwork::Get().IsInitialized()) return closeCallback();

    m_InterstitialCloseCallback = std::move(closeCallback);
    // An ad that is ready needs no wait, so OnConnect is raised only for a load.
    if (m_IsLoadedInterstitial) return AdNetwork::Get().ShowInterstitial(Setting().InterstitialPlacement());
    OnConnect(true);
    LoadInterstitial();
}

void MopubManager::LoadInterstitial() {
    if (!m_IsLoadedInterstitial) AdNetwork::Get().RequestInterstitial(Setting().InterstitialPlacement());
}

void MopubManager::EndInterstitial() {
    // Cleared before the callback and the reload: LoadInterstitial requests nothing while the flag
    // is set, and a callback that calls ShowInterstitial would try to show the spent ad.
    m_IsLoadedInterstitial = false;
    OnConnect(false);
    engine::RunOnce(m_InterstitialCloseCallback);
    LoadSoon(kLOAD_INTERSTITIAL);
}

void MopubManager::ShowBanner() {
    if (m_IsAdsIgnore || !AdNetwork::Get().IsInitialized()) return;
    AdNetwork::Get().RequestBanner(Setting().BannerPlacement());
    m_IsShowBanner = true;
}

void MopubManager::HideBanner() {
    if (!AdNetwork::Get().IsInitialized()) return;
    AdNetwork::Get().DestroyBanner(Setting().BannerPlacement());
    m_IsShowBanner = false;
}

void MopubManager::InAppEventTracking(const std::string& eventName, float revenue) {
    // Only this call carries the amount, as text: 0.01f becomes 0.01. The two calls below record
    // that the event took place.
    AppsFlyerManager::Instance().RevenueTracking(eventName, eventName, fmt::format("{}", revenue), "USD");
    FacebookManager::Instance().LogAppEvent(eventName, 0);
    platform::Cloud::Get().LogEvent(eventName);
}

}  // namespace game
