/*
 * Acts out an ad service with a banner, an interstitial and a rewarded video, one of each whatever
 * the placement. Work is put off through Later, whose flag decides between success and failure,
 * and outcomes are announced through OnEvent. Both full-screen ads share Load, Show and End and
 * differ only in their Slot, whose stage End sets back to Empty.
 */
#include "engine/core/instances.h"
#include "engine/scene/node.h"
#include "platform/ad_network.h"
#include "platform/local/stand_in.h"
#include "platform/sheets/sheets.h"

namespace platform {
namespace {

/// An ad service whose only ad is a card with a countdown.
class LocalAdNetwork final : public AdNetwork, StandIn<kSERVICE::Ads> {
public:
    void Initialize(const std::string& anyPlacement) override {
        Later([this, anyPlacement](bool isWorking) {
            // Keeps trying until the service works, so a failure is never announced.
            if (!isWorking) return Initialize(anyPlacement);
            m_IsInitialized = true;
            OnEvent(kEVENT::Initialized);
        });
    }
    bool IsInitialized() const override { return m_IsInitialized; }
    // There is nobody to tell, and no other network to mediate.
    void ReportApplicationOpen(const std::string&) override {}
    void LoadPlugins(const std::string&) override {}

    void RequestBanner(const std::string&) override {
        m_IsBannerWanted = true;
        Later([this](bool isWorking) {
            // While this waited, the banner may have been cancelled or an earlier request may have
            // opened it. Either way nothing is announced, not even a failure.
            if (!m_IsBannerWanted || m_Banner) return;
            if (!isWorking) return OnEvent(kEVENT::BannerFailed);
            m_Banner = OpenAdBanner();
        });
    }
    void DestroyBanner(const std::string&) override {
        m_IsBannerWanted = false;
        if (m_Banner) m_Banner->Destroy();
    }

    void RequestInterstitial(const std::string&) override { Load(m_Interstitial); }
    void ShowInterstitial(const std::string&) override { Show(m_Interstitial); }

    void RequestRewardedVideo(const std::string&) override { Load(m_Video); }
    // Relies on the order of kSTAGE: a video that is being shown still counts as there.
    bool HasRewardedVideo(const std::string&) const override { return m_Video.stage >= kSTAGE::Ready; }
    void ShowRewardedVideo(const std::string&) override { Show(m_Video); }

private:
    enum class kSTAGE { Empty, Loading, Ready, Showing };

    /// One kind of full-screen ad: how far it has got, and what it calls its events.
    struct Slot {
        bool isRewarded;
        kEVENT loaded, failedToLoad, failedToShow, closed;
        kSTAGE stage = kSTAGE::Empty;
    };

    void Load(Slot& slot) {
        // A request while an ad is loading, ready or showing is dropped without an event.
        if (slot.stage != kSTAGE::Empty) return;
        slot.stage = kSTAGE::Loading;
        Later([this, &slot](bool isWorking) {
            slot.stage = isWorking ? kSTAGE::Ready : kSTAGE::Empty;
            OnEvent(isWorking ? slot.loaded : slot.failedToLoad);
        });
    }

    void Show(Slot& slot) {
        // Marks the slot and tests its former stage in one step, so a second call before the sheet
        // opens does not open another.
        if (std::exchange(slot.stage, kSTAGE::Showing) == kSTAGE::Showing) return;
        Later([this, &slot](bool isWorking) {
            if (!isWorking) return End(slot, false, slot.failedToShow);
            OpenAdSheet(slot.isRewarded, [this, &slot](bool isWatched) {
                // The flag is ignored here: the ad has been shown by now, so its closing is
                // announced even if the service has stopped working.
                Later([this, &slot, isWatched](bool) { End(slot, isWatched, slot.closed); });
            });
        });
    }

    void End(Slot& slot, bool isWatched, kEVENT event) {
        // Emptied before the events go out, so a handler can request the next ad at once; Load
        // would otherwise ignore it.
        slot.stage = kSTAGE::Empty;
        if (isWatched && slot.isRewarded) OnEvent(kEVENT::VideoRewarded);
        OnEvent(event);
    }

    // Failing to load and failing to show share one event here, while the video below has one for
    // each.
    Slot m_Interstitial{false, kEVENT::InterstitialLoaded, kEVENT::InterstitialFailed, kEVENT::InterstitialFailed,
                        kEVENT::InterstitialDismissed};
    Slot m_Video{true, kEVENT::VideoLoaded, kEVENT::VideoFailed, kEVENT::VideoFailedToPlay, kEVENT::VideoClosed};
    engine::Ref<engine::Node> m_Banner;
    bool m_IsBannerWanted = false;
    bool m_IsInitialized = false;
};

}  // namespace

AdNetwork& AdNetwork::Get() {
    return engine::Instances::Of<LocalAdNetwork>();
}

}  // namespace platform
