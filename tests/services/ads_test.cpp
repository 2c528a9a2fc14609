/*
 * Puts the ad and offerwall managers through each way a request can end, and checks that the
 * caller hears back as often as it should and that the wait overlay goes away. A request starts
 * through a fixture helper whose callback records the answer; the test then ends it with a button,
 * the back key, a rigged service condition or a network event. A condition set with Rig stays for
 * the following entries of the same table, so the order of entries matters.
 */
#include "platform/ad_network.h"
#include "services/mopub_manager.h"
#include "services/services_fixture.h"
#include "services/tapjoy_manager.h"

namespace game {
namespace {

using kEVENT = platform::AdNetwork::kEVENT;
using enum MopubManager::kSTATE;
using States = std::vector<MopubManager::kSTATE>;

class Ads : public ServicesFixture {
protected:
    static void Announce(kEVENT event) { platform::AdNetwork::Get().OnEvent(event); }
    void AskForVideo() {
        MopubManager::Instance().ShowRewardedVideo([this](auto state) { m_Heard.push_back(state); });
    }
    void AskForInterstitial() {
        MopubManager::Instance().ShowInterstitial([this] { ++m_Closed; });
    }

    // Answers are appended, never overwritten, so a second callback for one request shows up as a
    // longer list.
    States m_Heard;
    int m_Closed = 0;
};

TEST_F(Ads, EveryEndOfAVideoCallsBackOnceAndEndsTheWait) {
    // The second and fourth endings both go back: once the accept button is there this counts as
    // Rewarded, 2.8 seconds into the request as Cancel. The last two entries rig nothing and run
    // under the Stalled that the seventh left behind.
    const std::pair<engine::Action, MopubManager::kSTATE> endings[] = {
        {[&] { Answer("AdSheet.OnAccept"); }, Rewarded},
        {[&] { Until("AdSheet.OnAccept"), Back(); }, Rewarded},
        {[&] { Answer("AdSheet.OnDecline"); }, Cancel},
        {[&] { Wait(2.8f), Back(); }, Cancel},
        {[&] { Rig(kSERVICE::Ads, kCONDITION::Failing); }, NotLoaded},  // while loading
        {[&] { Rig(kSERVICE::Ads, kCONDITION::Late), Answer("AdSheet.OnAccept"), Wait(3); }, Rewarded},
        {[&] { Rig(kSERVICE::Ads, kCONDITION::Stalled), Announce(kEVENT::VideoExpired); }, NotLoaded},
        {[&] { Announce(kEVENT::VideoFailedToPlay); }, NotLoaded},
        {[&] { Announce(kEVENT::VideoLeftApplication); }, Cancel}};

    for (int number = 0; const auto& [end, state] : endings) {
        SCOPED_TRACE(number++);
        m_Heard.clear();
        AskForVideo();
        // Checked before any frame has run, so the overlay must come up within the request itself.
        EXPECT_TRUE(IsWaiting());
        end();
        Wait(0.2f);
        EXPECT_EQ(m_Heard, States{state});
        EXPECT_FALSE(IsWaiting());
    }
}

TEST_F(Ads, EveryEndOfAnInterstitialCallsBackOnceAndEndsTheWait) {
    const engine::Action endings[] = {
        [&] { Rig(kSERVICE::Ads, kCONDITION::Failing); },  // loaded, and fails to show
        [&] {},                                            // fails to load
        [&] { Rig(kSERVICE::Ads, kCONDITION::Working), Answer("AdSheet.OnAccept"); },
        [&] { Until("AdSheet.OnDecline"), Back(); },
        [&] { Rig(kSERVICE::Ads, kCONDITION::Stalled), Announce(kEVENT::InterstitialExpired); }};

    // m_Closed is not reset between endings: after the third it has to be exactly 3, so both a
    // missing and a doubled callback break the match.
    for (int count = 0; const auto& end : endings) {
        AskForInterstitial();
        end();
        Wait(0.2f);
        EXPECT_EQ(m_Closed, ++count);
        EXPECT_FALSE(IsWaiting()) << count;
    }
    EXPECT_NE(Events("attribution").find("IS_Impression af_content_id=IS_Impression af_currency=USD af_revenue=0.01"),
              std::string::npos);
}

TEST_F(Ads, OnlyTheLastAskerIsCalledAndOnlyIfItIsStillThere) {
    AskForVideo();
    engine::Node& screen = engine::Node::Create("screen");
    // The second request takes the place of the first, and its callback is bound to a node that is
    // destroyed before the ad ends. So neither may be called, yet the sheet and the overlay still
    // have to close.
    MopubManager::Instance().ShowRewardedVideo(screen.Guard([](MopubManager::kSTATE) { ADD_FAILURE(); }));
    screen.Destroy();
    Answer("AdSheet.OnAccept");
    Wait(0.2f);
    EXPECT_EQ(m_Heard, States{});
    EXPECT_FALSE(IsWaiting() || IsActive("AdSheet"));
}

TEST_F(Ads, AreAnsweredAtOnceWithoutAServiceOrWithTheNoAdsItem) {
    // SetUp has already started the game once, so the condition is placed ahead of a second start,
    // which the service then meets Stalled.
    m_Launch.beforeStart = [] { Rig(kSERVICE::Ads, kCONDITION::Stalled); };
    Boot();
    AskForVideo();
    AskForInterstitial();
    MopubManager::Instance().SetAdsIgnore(true);
    AskForVideo();
    AskForInterstitial();
    // NotLoaded comes from the stalled service, Rewarded from the ignore flag under the same
    // condition. No time passes in between, so both answers must come inside the call.
    EXPECT_EQ(m_Heard, (States{NotLoaded, Rewarded}));
    EXPECT_EQ(m_Closed, 2);
    EXPECT_FALSE(IsWaiting());
}

TEST_F(Ads, AWantedBannerIsAskedForUntilItComes) {
    const auto isShown = [] { return engine::Node::FindWithTag("UIRoot")->Find("AdBanner") != nullptr; };
    Rig(kSERVICE::Ads, kCONDITION::Failing);
    MopubManager::Instance().ShowBanner();
    Wait(0.2f);
    EXPECT_FALSE(isShown());
    // ShowBanner is not called again, so the banner can only appear if the manager keeps asking.
    Rig(kSERVICE::Ads, kCONDITION::Working);
    Wait(0.2f);
    EXPECT_TRUE(isShown());
    MopubManager::Instance().HideBanner();
    Wait(0.2f);
    EXPECT_FALSE(isShown());
}

class Offerwall : public ServicesFixture {
protected:
    void Visit(const std::string& button) {
        TapjoyManager::Instance().ShowOfferwall([this](int amount) { m_Paid.push_back(amount); });
        Answer(button);
    }

    std::vector<int> m_Paid;
};

TEST_F(Offerwall, PaysOnlyWhatTheServiceHasLetGoOf) {
    TapjoyManager::Instance().initialization("Offerwall");
    Visit("OfferwallSheet.OnAccept");
    Step(2);  // dismissed, and the balance told
    // The service fails after the visit has earned something but before the amount is released, so
    // nothing may be paid yet.
    Rig(kSERVICE::Offerwall, kCONDITION::Failing);
    Wait(0.2f);
    EXPECT_TRUE(m_Paid.empty());

    TapjoyManager::Instance().ShowOfferwall([](int) { ADD_FAILURE(); });
    Wait(0.2f);
    EXPECT_FALSE(IsWaiting());

    Rig(kSERVICE::Offerwall, kCONDITION::Working);
    // The first visit pays the 25 still owed from the accepted one. The second adds nothing, so
    // the list stays at a single 25.
    for (int visit = 0; visit < 2; ++visit) {
        Visit("OfferwallSheet.OnDecline");
        Wait(0.2f);
        EXPECT_EQ(m_Paid, std::vector{25});
        EXPECT_FALSE(IsWaiting() || IsActive("OfferwallSheet"));
    }
}

TEST_F(Offerwall, OpensAgainBeforeTheLastVisitHasBeenReported) {
    TapjoyManager::Instance().initialization("Offerwall");
    Rig(kSERVICE::Offerwall, kCONDITION::Late);
    Visit("OfferwallSheet.OnDecline");
    Visit("OfferwallSheet.OnDecline");
    EXPECT_FALSE(IsWaiting());
}

}  // namespace
}  // namespace game
