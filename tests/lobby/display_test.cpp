/*
 * Runs the lobby and checks what the player sees when amounts change: the rolling gold counter,
 * the flying coins, the reward popups and the review prompt. Each test changes the data through a
 * request, a popup or FlyInGold, lets time pass, and then reads the labels and nodes of the
 * running scene. The waits are chosen around the length of the animations, so changing a duration
 * in the display code moves the expected numbers here.
 */
#include "battle/screens/overlays/ui_clear.h"
#include "data/constants.h"
#include "data/network_manager.h"
#include "framework/core/game_manager.h"
#include "lobby/display/ui_asset_direction.h"
#include "lobby/display/ui_top_bar.h"
#include "lobby/popups/popup_manager.h"
#include "support/lobby_test.h"

namespace game {
namespace {

class Display : public LobbyTest {
protected:
    static constexpr int kGOLD = 520;

    Display() {
        // The launch settings must be filled in before StartInLobby, which starts the game with
        // them.
        m_Launch.settings = Json::Object{{"store_url", "https://store.test/game"}};
        StartInLobby();
    }

    static Label& GoldCounter() { return *Find<UITopBar>().GetNode().Find("gold/count")->GetComponent<Label>(); }
    static int GoldShown() { return std::stoi(GoldCounter().text); }
    // The order matters: the bar dumps its items before the gold is added, and the notification
    // that launches the coins comes last. The label keeps the old count until the coins arrive.
    static void FlyInGold(int gold) {
        Find<UITopBar>().DumpItem();
        Data().AddItem(kGOLD, gold);
        GameManager::Instance().Notify<UITopBar>(UITopBar::kNOTIFY::ObtainGold);
    }
};

TEST_F(Display, ANewCountGoesOnFromWhereTheLastOneStood) {
    NetworkManager::Instance().ReqObtainMoney(kGOLD, 1000);
    Wait(0.25f);
    // A count runs for about half a second, so halfway from 0 to 1000 it shows about 500. The
    // spending then leaves 100, and the new run starts at 500: halfway it shows about 300.
    EXPECT_NEAR(GoldShown(), 500, 40);
    NetworkManager::Instance().ReqSpendMoney(kGOLD, 900);
    Wait(0.25f);
    EXPECT_NEAR(GoldShown(), 300, 40);
    Wait(0.3f);
    EXPECT_EQ(GoldShown(), 100);
}

TEST_F(Display, CoinsLandOnTheirCounterInRealTimeAndAreUsedAgain) {
    // With game time stopped, the coins can only arrive if their flight uses real time.
    Time::SetScale(0);
    FlyInGold(70);
    const auto coins = Find<UIAssetDirection>().GetNode().GetComponentsInChildren<UIAssetSlot>();
    ASSERT_EQ(coins.size(), 30u);
    Wait(1.1f);
    for (const UIAssetSlot* coin : coins) {
        EXPECT_LT(Distance(coin->GetNode().WorldPosition(), GoldCounter().GetNode().WorldPosition()), 1e-4f);
    }
    Wait(0.5f);
    EXPECT_FALSE(IsActive("UIAssetDirection"));

    // The node count after the first flight is the baseline; a second flight that created coins
    // instead of reusing them would raise it.
    const int nodes = GetState().nodes;
    FlyInGold(1);
    EXPECT_EQ(GetState().nodes, nodes);
}

TEST_F(Display, CoinsLandOnTheResultScreensCounterWhileThatIsOpen) {
    Tap("UIChapter.OnTouchStart");
    GameManager::Instance().Push<UIClear>(Constants::kPREFAB_UI_CLEAR);
    GameManager::Instance().Notify<UIClear>(kCLEAR_NOTIFY::GameOver);
    Wait(3);
    UIAssetDirection::Play(kGOLD);
    Wait(1.1f);
    const Vec2 counter = Find<UIClear>().GetNode().Find("gold/amount")->WorldPosition();
    const Node& coin = *Find<UIAssetDirection>().GetNode().Children().front();
    EXPECT_LT(Distance(coin.WorldPosition(), counter), 1e-3f);
}

TEST_F(Display, SpendingWhileCoinsFlyLeavesTheTrueCount) {
    FlyInGold(500);
    Wait(0.9f);
    EXPECT_EQ(GoldShown(), 0);
    NetworkManager::Instance().ReqSpendMoney(kGOLD, 200);
    Wait(1);
    // 500 gained less 200 spent in mid-flight: the landing must not bring back the 500 that was
    // true at the start.
    EXPECT_EQ(GoldShown(), 300);
}

TEST_F(Display, RewardsShowTheirQuantitiesAndBonusGemsGetNoCard) {
    PopupManager::Instance().ShowObtainItem(540, 1);
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("Bronze Key"));
    EXPECT_FALSE(ShowsText("x1"));
    Back();

    Data().AddItem(1101, 1);
    PopupManager::Instance().ShowObtainItems({{1101, 1}, {kGOLD, 500}, {511, 37}, {530, -1}});
    Wait(1);
    const playtest::State state = GetState();
    for (const char* text : {"Herb Pouch", "NEW", "x500", "37"}) EXPECT_TRUE(state.Shows(text)) << text;
    for (const char* text : {"Bonus Gems", "Bones", "Pouchx1"}) EXPECT_FALSE(state.Shows(text)) << text;
    Tap(Vec2{0});
    EXPECT_FALSE(IsActive("UIObtainMultiItem"));
}

TEST_F(Display, AReviewCountsOnlyOnceThePlayerIsBackFromTheStore) {
    PopupManager::Instance().ShowReviewPopup();
    TapWhenReady("UIPopUpButton.OnTouchButton", 1);
    Until("LinkSheet.OnDecline");
    // The flag stays unset while the link sheet is open and is set after it closes, even when the
    // link is declined.
    EXPECT_FALSE(Player().IS_REVIEW);
    Tap("LinkSheet.OnDecline");
    Until([] { return Player().IS_REVIEW; }, 1);
}

}  // namespace
}  // namespace game
