/*
 * Checks the toast, the wait layer, the notice board and the quit popup, from what is on the
 * screen to the links they open and the files they keep. Pictures are made by Png and offered by a
 * content server; the board downloads them, stacks their slots by height and stores them in the
 * notices folder. Popups that are layers open and close through the layer stack, while the toast
 * comes from a pool. Where a download sets the pace the tests step until a condition holds, and
 * elsewhere they wait a fixed time.
 */
#include <filesystem>

#include "engine/draw/screen.h"
#include "engine/window/desktop.h"
#include "framework/popups/ui_network_progress.h"
#include "framework/popups/ui_notice.h"
#include "framework/popups/ui_notice_slot.h"
#include "framework/popups/ui_quit_popup.h"
#include "framework/popups/ui_toast.h"
#include "framework/served_content_test.h"
#include "widgets/label.h"
#include "widgets/touch_router.h"

namespace Kelvarine {
namespace {

using Links = std::vector<std::string>;

class Popups : public ServedContentTest {
protected:
    std::string Png(int width, int height) const {
        // The green channel is the low byte of the height, so 120 gives 120 and 300 gives 44, and
        // pictures of different heights differ in colour as well. The image goes through a draft
        // file that the next call overwrites.
        EXPECT_TRUE(
            Image(width, height, {0x3a, static_cast<uint8_t>(height), 0xf0, 0xff}).SavePng(m_Folder.Path("draft")));
        return ReadFile(m_Folder.Path("draft")).value();
    }

    bool IsShown(std::string_view node) const { return m_Root.Find(node) && m_Root.Find(node)->IsActive(); }

    void OpenBoard(const std::vector<NoticeData>& notices) {
        // The lambda borrows notices, so it may be used only while OpenBoard is running.
        m_Layers.Push<UINotice>([&](UINotice& board) { board.UpdateUI(notices, kNOW); }, "Prefabs/UI/Notice/UINotice");
    }

    std::vector<float> SlotPlaces() const {
        std::vector<float> places;
        for (auto* slot : m_Root.GetComponentsInChildren<UINoticeSlot>())
            places.push_back(slot->GetNode().LocalPosition().y);
        return places;
    }

    static constexpr std::int64_t kNOW = 5000;
};

TEST_F(Popups, AToastWaitsInGameTimeAndComesBackForTheNext) {
    m_Pools.Create<UIToast>("Prefabs/UI/Common/UIToast", 1);
    // The pool holds one toast, so the second round shows that a used one starts over with its
    // text hidden.
    for (int use = 0; use < 2; ++use) {
        UIToast& toast = *m_Pools.Pop<UIToast>();
        toast.Show(10103, 0.5f, true);
        // A second with game time stopped must not use up the delay of 0.5. Afterwards 0.4 is
        // still too early, and 0.9 is past it.
        Time::SetScale(0);
        Wait(1);
        Time::SetScale(1);
        Wait(0.4f);
        EXPECT_FALSE(IsShown("text"));
        Wait(0.5f);
        EXPECT_TRUE(IsShown("text"));
        EXPECT_EQ(m_Root.Find("text")->GetComponent<Label>()->text, "OK");
        Wait(3);
        EXPECT_TRUE(toast.IsInPool());
    }
}

TEST_F(Popups, TheWaitLayerShieldsAtOnceSpinsLaterAndDoesNotCount) {
    static Event<bool> store, ads;
    UINetworkProgress::Follow(store);
    m_Layers.Push<UINetworkProgress>("Prefabs/UI/Common/UINetworkProgress");
    // One event is followed before the layer is opened and the other after it, and both must reach
    // it.
    UINetworkProgress::Follow(ads);
    EXPECT_EQ(TouchRouter::Get().AreaAt({1, 1}), nullptr);

    store(true);
    EXPECT_NE(TouchRouter::Get().AreaAt({1, 1}), nullptr);
    // The layer blocks touches but is not reported as the top, so the screen beneath keeps that
    // role.
    EXPECT_EQ(m_Layers.GetTopLayer(), nullptr);
    Wait(0.1f);
    EXPECT_FALSE(IsShown("spinner"));
    // A second start must not begin the spinner's delay anew: it is still hidden 0.1 seconds after
    // the first start and visible at 0.2.
    ads(true);
    Wait(0.1f);
    EXPECT_TRUE(IsShown("spinner"));
    // One end closes the layer although two starts came before it, as starts are not counted.
    ads(false);
    EXPECT_FALSE(m_Layers.IsActive<UINetworkProgress>());
}

TEST_F(Popups, NoticesAreFilteredSortedStackedAndCached) {
    Serve("low.png", Png(600, 120));
    Serve("tall.png", Png(600, 300));
    // Notices without a platform or dates pass the filter, and so does one that starts exactly at
    // kNOW. The IOS notice and the one that ended at kNOW - 1 are dropped.
    const std::vector<NoticeData> notices = {
        {.ORDER_BY_ASC = 3, .IMAGE_PATH = m_Address + "low.png"},
        {.STDT = kNOW, .ORDER_BY_ASC = 1, .PLATFORM = "AOS", .IMAGE_PATH = m_Address + "low.png"},
        {.AOS_URL = "https://example.org/", .ORDER_BY_ASC = 2, .IMAGE_PATH = m_Address + "tall.png"},
        {.PLATFORM = "IOS", .IMAGE_PATH = m_Address + "elsewhere.png"},
        {.EDDT = kNOW - 1, .IMAGE_PATH = m_Address + "over.png"},
    };
    // In ascending order come a picture 120 high, one of 300 and one of 120. Each slot starts
    // where the one above it ends: 0, -120, then -120 - 300 = -420.
    const std::vector<float> stacked{0, -120, -420};
    EXPECT_TRUE(UINotice::IsNewNotice(notices, kNOW));

    OpenBoard(notices);
    StepUntil([&] { return SlotPlaces() == stacked; });
    Wait(0.5f);
    // Two slots are tapped but one link is opened, since the tall notice is the only one with an
    // address.
    Tap({0, 400});
    Tap({0, 200});
    EXPECT_EQ(Desktop::OpenedLinks(), Links{"https://example.org/"});
    EXPECT_FALSE(UINotice::IsNewNotice(notices, kNOW));
    m_Layers.Pop<UINotice>();

    OpenBoard(notices);
    // No step is taken before this check, so the heights must come from the stored pictures and
    // not from a new download.
    EXPECT_EQ(SlotPlaces(), stacked);
    m_Layers.Pop<UINotice>();

    OpenBoard({notices[3], notices[4]});
    // With both notices filtered out, the board does not stay open empty.
    EXPECT_FALSE(m_Layers.HasKey<UINotice>());
}

TEST_F(Popups, ANoticeCannotNameAFileThatIsNotItsOwn) {
    // The name is the last part of the path without the query, and just one ".png" is taken off
    // it.
    EXPECT_EQ(UINotice::GetNoticeLocalPath("http://host/a/../b.png.png?v=2"), m_Folder.Path("notices/b.png"));
    EXPECT_EQ(UINotice::GetNoticeLocalPath(m_Address + "preferences.db.png"), m_Folder.Path("notices/preferences.db"));
    // Without the extension these leave an empty name, an empty name, ".." and a name with a
    // backslash; none of them gets a path.
    for (const char* name : {"", ".png", "...png", "..\\up.png"}) {
        EXPECT_EQ(UINotice::GetNoticeLocalPath(m_Address + name), "") << name;
    }
}

TEST_F(Popups, ANoticeNamedLikeABundleVersionLeavesThatVersionItsFolder) {
    // The local name of this notice is "3", the same as the bundle version that Check asks for.
    Serve("3.png", Png(600, 120));
    const std::vector<NoticeData> notices = {{.IMAGE_PATH = m_Address + "3.png"}};
    OpenBoard(notices);
    StepUntil([&] { return !UINotice::IsNewNotice(notices, kNOW); });
    m_Layers.Pop<UINotice>();

    Publish({});
    EXPECT_EQ(Check(), kRESULT_TYPE::None);
    EXPECT_EQ(m_Bundles.GetCachingBundleInfo(3, "AOS"), m_Address + "AOS");
    m_Bundles.ClearCache(3);
    EXPECT_EQ(m_Bundles.GetCachingBundleInfo(3, "AOS"), "");
    // Clearing version 3 of the bundles must leave the stored notice in place, so it still does
    // not count as new.
    EXPECT_FALSE(UINotice::IsNewNotice(notices, kNOW));
}

TEST_F(Popups, ABoardClosedDuringADownloadLeavesNothingBehind) {
    Serve("slow.png", Png(600, 120));
    Break("slow.png", kFAULT::Stall);
    OpenBoard({{.IMAGE_PATH = m_Address + "slow.png"}});
    // The request has reached the server by then, so the board is closed in the middle of the
    // download.
    StepUntil([&] { return !TakeAsked().empty(); });
    m_Layers.Pop<UINotice>();

    Publish({});
    EXPECT_EQ(Check(), kRESULT_TYPE::None);
    // Less time has passed than a stall takes to run out, so the check did not have to sit behind
    // the abandoned request.
    EXPECT_LT(Time::Real(), Web::kSTALL_SECONDS);
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path("slow")));
}

TEST_F(Popups, TheQuitPopupLinksItsBannersAndCallsBackBeforeQuitting) {
    Publish({{"ads", MakeBundle("Ads/other.png", Png(580, 200))}});
    Check();
    DownloadAndLoad();

    bool wasCalledInTime = false;
    // Both banners use the same picture, so only the link can tell which of them was tapped.
    const std::vector<BaseAdData> banners = {{.AOS_URL = "https://example.org/1", .BANNER_NAME = "other"},
                                             {.AOS_URL = "https://example.org/2", .BANNER_NAME = "other"}};
    m_Layers.Push<UIQuitPopup>(
        [&](UIQuitPopup& popup) { popup.UpdateUI(banners, [&] { wasCalledInTime = !m_Engine.IsQuitting(); }); },
        "Prefabs/UI/Quit/UIQuitPopup");
    Wait(0.5f);
    // The second banner lies 220 below the first, which is at 275.
    Tap({0, 275 - 220});
    EXPECT_EQ(Desktop::OpenedLinks(), Links{"https://example.org/2"});

    Tap(m_Root.Find("exit")->LocalPosition());
    EXPECT_TRUE(wasCalledInTime);
    EXPECT_TRUE(m_Engine.IsQuitting());
}

TEST_F(Popups, EverySharedPartShowsWithoutAWarning) {
    LoadShippedBundles();
    Open("Test/PartsGallery");
    Wait(0.5f);
    AuditScreen();
    // A missing text or sound is logged as a warning and does not stop the game, so an empty list
    // is the real check here.
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Kelvarine
