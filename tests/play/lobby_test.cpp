/*
 * Tests the lobby from the outside: taps and back presses go in, and the checks read what is on
 * screen, what the player owns and what was saved. Most tests start from a player written as JSON,
 * where item and hero numbers decide which buttons, badges and pages appear. Some change the
 * player's data directly in the middle of a test to see whether the lobby follows. Tests that
 * start the game more than once rely on the fixture's folder to carry saved values from one start
 * to the next.
 */
#include "support/lobby_test.h"

#include <filesystem>

#include <fmt/core.h>

#include "battle/manager/in_game_manager.h"
#include "engine/audio/audio_source.h"
#include "framework/resources/preference_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/chapter/ui_chapter_slot.h"
#include "lobby/display/ui_asset_direction.h"
#include "lobby/quest/ui_quest_progress.h"
#include "platform/switchboard.h"

namespace game {
namespace {

// The box's buttons share this handler and are told apart by index: 0 confirms, as in quitting or
// leaving a run, and 1 declines.
constexpr auto kBOX_BUTTON = "UIPopUpButton.OnTouchButton";

class Lobby : public LobbyTest {
protected:
    static float Volume(kTAG source) { return UtilManager::Instance().FindObject<AudioSource>(source)->Volume(); }
    // The direction becomes part of the handler's name, so it has to be "Next" or "Prev".
    void Browse(std::string_view direction, int pages) {
        for (int i = 0; i < pages; ++i) Tap(fmt::format("UIChapter.OnTouch{}Stage", direction));
    }
};

TEST_F(Lobby, AFirstAndASecondStartReachTheChapterTabWithoutAWait) {
    // The first pass starts in a fresh folder and the second restarts on what that one left, so
    // both must meet the same time limits.
    for (const bool isFirst : {true, false}) {
        isFirst ? Start() : Restart();
        Until("UILogo", 0.1f);
        Back();
        Until("UITitle", 1.5f);
        // The title appears before it accepts a touch; the back press further down is made once it
        // does.
        EXPECT_FALSE(CanTouch("UITitle.OnTouchToStart"));
        Until("UITitle.OnTouchToStart", 1);
        Back();
        EnterLobby();

        const playtest::State state = GetState();
        EXPECT_EQ(state.layers, (std::vector<std::string>{"UILobby", "UITopBar", "UILobbyButton", "UIChapter"}));
        EXPECT_EQ(state.sounds, std::vector<std::string>{"Main"});
        EXPECT_EQ(state.warnings, std::vector<std::string>{});
        EXPECT_TRUE(state.CanTouch("UIChapter.OnTouchStart"));
    }
}

TEST_F(Lobby, SwitchingTheLanguageRestartsInPlaceAndLeavesNothingBehind) {
    StartInLobby(R"({"STAGE_NO": 2, "ITEM": [{"ITEM_CODE": 520, "QTY": 4321}]})");
    const playtest::State first = GetState();

    for (int switches = 1; switches <= 20; ++switches) {
        Tap("UIChapter.OnTouchSetting");
        TapWhenReady("UISetting.OnTouchLanguage");
        ASSERT_TRUE(IsActive("UITitle"));
        EnterLobby();

        const playtest::State state = GetState();
        // The game begins in English, so odd switches land on Korean and even ones on English.
        ASSERT_TRUE(state.Shows(switches % 2 ? "불볕 사막" : "Sunscorch Dunes"));
        ASSERT_EQ(state.player, first.player);
        // The count is compared with the one before the first switch, not with the previous round,
        // so even one node left behind per switch is caught.
        ASSERT_EQ(state.nodes, first.nodes);
    }

    // The store has started anew, and one purchase is still granted once.
    Tap("UIChapter.OnTouchBuyNoAds");
    TapWhenReady("PurchaseSheet.OnAccept");
    Wait(1);
    EXPECT_EQ(Owned(590), 1);
}

TEST_F(Lobby, AToastAndCoinsInTheAirGoWithTheOldLanguage) {
    StartInLobby();
    const int nodes = GetState().nodes;
    Tap("UIChapter.OnTouchSetting");
    TapWhenReady("UISetting.OnTouchService");  // with no store page, a toast says so
    UIAssetDirection::Play(520);
    // Without this, the check after the switch would also pass if neither had ever appeared.
    ASSERT_TRUE(IsActive("UIToast") && IsActive("UIAssetDirection"));

    Tap("UISetting.OnTouchLanguage");
    EXPECT_FALSE(IsActive("UIToast") || IsActive("UIAssetDirection"));
    EnterLobby();
    EXPECT_EQ(GetState().nodes, nodes);
}

TEST_F(Lobby, ASoundSwitchOutlivesQuittingWithTheSettingsOpen) {
    StartInLobby();
    Tap("UIChapter.OnTouchSetting");
    Wait(0.3f);
    GetState();
    Tap("UISetting.OnTouchEffect");
    EXPECT_FALSE(GetState().Played("ButtonClick"));
    // The effect switch must leave the music's volume alone; the music is switched off by the next
    // tap.
    EXPECT_FLOAT_EQ(Volume(kTAG::AudioSourceForBGM), 0.9f);
    Tap("UISetting.OnTouchBGM");

    Back();
    TapWhenReady(kBOX_BUTTON, 0);
    ASSERT_TRUE(HasQuit());
    Restart();
    Until("UITitle");
    for (const kTAG source : {kTAG::AudioSourceForBGM, kTAG::AudioSourceForEffect, kTAG::AudioSourceForHeroMove}) {
        EXPECT_EQ(Volume(source), 0) << EnumName(source);
    }
}

TEST_F(Lobby, TheQuitQuestionCanBeDeclinedEitherWay) {
    StartInLobby();
    Back();
    ASSERT_TRUE(IsActive("UIPopUp"));
    Back();
    EXPECT_FALSE(IsActive("UIPopUp"));
    Back();
    TapWhenReady(kBOX_BUTTON, 1);
    EXPECT_FALSE(IsActive("UIPopUp"));
    EXPECT_FALSE(HasQuit());
}

TEST_F(Lobby, OneTabShowsAtATimeAndTheChosenOneIsWider) {
    StartInLobby();
    Tap("UILobbyButton.OnTouchChapter");
    EXPECT_FALSE(GetState().Played("MoveTap"));

    // No tab is tapped here: asking for one of item 510 that the player lacks is what brings up
    // the shop.
    Data().CheckMoney(510, 1, true);
    EXPECT_TRUE(GetState().Played("MoveTap"));
    EXPECT_TRUE(IsActive("UIShop"));
    EXPECT_FALSE(IsActive("UIChapter"));
    // Places are measured from the middle of a 720-unit width, so the edges are at -360 and 360.
    // The chosen tab's centre is 98 from the left edge, making it 196 wide; the last tab's is 65.5
    // from the right, making it 131 wide. One wide and four narrow tabs fill the row: 196 + 4 *
    // 131 = 720.
    EXPECT_NEAR(Locate("UILobbyButton.OnTouchShop").x, -360 + 98, 1);
    EXPECT_NEAR(Locate("UILobbyButton.OnTouchTalent").x, 360 - 65.5, 1);

    Tap("UILobbyButton.OnTouchChapter");
    EXPECT_TRUE(IsActive("UIChapter"));
    EXPECT_FALSE(IsActive("UIShop"));
}

TEST_F(Lobby, BadgesFollowWhatCanBeOpenedOrRaised) {
    StartInLobby(R"({"HERO": [{"INDEX": 1}], "ITEM": [{"ITEM_CODE": 551, "QTY": 1}, {"ITEM_CODE": 540, "QTY": 1}]})");
    DataManager& data = Data();
    EXPECT_FALSE(HasBadge("relics")) << "the key does not fit the chest";
    data.AddItem(550, 1);
    EXPECT_TRUE(HasBadge("relics"));

    // Spends the fitting key first, so that a relic badge seen later can come only from the
    // copies.
    data.UseItem(550, 1);
    // The table's number alone is not enough: if it were 2, the badge would come with the third
    // copy.
    data.AddItem(1101, InGameManager::Instance().GetRelicLevelUpData(2)->NEED_RELIC);
    EXPECT_FALSE(HasBadge("heroes"));
    data.AddItem(520, 1'000'000);
    EXPECT_TRUE(HasBadge("heroes"));
    EXPECT_FALSE(HasBadge("relics")) << "one copy short";
    data.AddItem(1101, 1);
    EXPECT_TRUE(HasBadge("relics"));
}

TEST_F(Lobby, ABadgeWaitsOutTheRunAndComesBackWithTheLobby) {
    StartInLobby(R"({"TUTORIAL": true, "HERO": [{"INDEX": 1}]})");
    // The reference is kept across the whole run, which works because the lobby is hidden during
    // it and not destroyed.
    const widgets::Sprite& badge = SpriteOf<UILobbyButton>("heroes_badge");
    EXPECT_FALSE(badge.IsEnabled());
    Tap("UIChapter.OnTouchStart");
    Until("UIInGame.OnTouchPause");
    Data().AddItem(520, 1'000'000);
    EXPECT_FALSE(badge.IsEnabled()) << "nothing changes on a hidden lobby";

    Tap("UIInGame.OnTouchPause");
    TapWhenReady("UIPause.OnTouchLobby");
    TapWhenReady(kBOX_BUTTON, 0);
    Until("UIChapter.OnTouchStart");
    EXPECT_TRUE(badge.IsEnabled());
}

TEST_F(Lobby, TheQuestButtonIsMarkedWhileARewardWaits) {
    StartInLobby();
    auto& widget = Find<UIQuestProgress>();
    const DataManager& data = Data();
    UserQuestData& quests = Player().QUEST;
    const auto& hunt = *data.GetQuestMainDatas().front();
    const auto kills = AddRow(quests.KILL, UserQuestKillData{.ENEMY_INDEX = hunt.ENEMY_INDEX});
    // The test edits the quest data directly, so the widget is told to update before its state is
    // read.
    const auto expect = [&](UIQuestProgress::kSTATE state, bool isMarked) {
        widget.UpdateUI();
        EXPECT_EQ(widget.GetState(), state);
        EXPECT_EQ(SpriteOf<UIQuestProgress>("badge").IsEnabled(), isMarked);
    };

    expect(UIQuestProgress::kSTATE::Progress, false);
    kills->KILL_COUNT = data.GetCurrentSubData()->TOTAL_KILL_COUNT;
    expect(UIQuestProgress::kSTATE::Reward, true);

    // With the last level claimed no sub quest remains, so the widget goes to Max and the mark
    // depends on the hunts alone.
    quests.OBTAIN_LEVEL = data.GetQuestSubDatas().back()->LEVEL;
    kills->OBTAIN_LEVEL = 1;
    // The steps of a hunt add up. With the first claimed, steps of 100 and 200 kills would leave
    // 299 unmarked and mark 300.
    kills->KILL_COUNT = hunt.KILL_COUNT[0].COUNT + hunt.KILL_COUNT[1].COUNT - 1;
    expect(UIQuestProgress::kSTATE::Max, false);
    ++kills->KILL_COUNT;
    expect(UIQuestProgress::kSTATE::Max, true);
}

TEST_F(Lobby, OnlyUnlockedStagesCanBePlayed) {
    StartInLobby(R"({"STAGE_NO": 2, "BEST_WAVE_NO": 7, "TUTORIAL": true})");
    EXPECT_TRUE(ShowsText("Best wave 7/"));
    Browse("Next", 1);
    EXPECT_TRUE(ShowsText("Best wave 0/"));
    EXPECT_FALSE(CanTouch("UIChapter.OnTouchStart") || CanTouch("UIChapter.OnTouchAutoSkill"));

    // Goes from the locked stage 3 back to stage 1, and the wait lets the islands passed on the
    // way leave before they are counted.
    Browse("Prev", 2);
    Wait(0.5f);
    // A stage already passed shows its last wave as the best one, so the same number stands on
    // both sides.
    EXPECT_TRUE(ShowsText(fmt::format("{0}/{0}", InGameManager::Instance().GetMaxWave(1))));
    EXPECT_FALSE(CanTouch("UIChapter.OnTouchPrevStage"));
    EXPECT_EQ(Find<UIChapterSlot>().GetNode().Parent()->Children().size(), 1u) << "the other islands have left";
    Tap("UIChapter.OnTouchStart");
    EXPECT_EQ(GetState().run["STAGE_NO"].AsInt(), 1);
    EXPECT_FALSE(IsActive("UIChapter") || IsActive("UITopBar"));
}

TEST_F(Lobby, ThePageAfterTheLastStageStartsNothing) {
    StartInLobby(R"({"STAGE_NO": 7})");
    EXPECT_TRUE(ShowsText("Hollow Throne"));
    Browse("Next", 1);
    EXPECT_FALSE(CanTouch("UIChapter.OnTouchNextStage") || CanTouch("UIChapter.OnTouchSkillBoost"));
    // Unlike on a locked stage, the button here can be tapped, but no run may come of it.
    Tap("UIChapter.OnTouchStart");
    EXPECT_TRUE(GetState().run.IsNull());
}

TEST_F(Lobby, TheOfferWaitsForItsVideoAndGivesTheBuffOnlyForAWholeOne) {
    for (const bool isWatched : {false, true}) {
        StartInLobby();
        // Makes the video arrive late, which leaves time to press back while the offer is still
        // waiting for it.
        platform::Switchboard::Get().Set(platform::kSERVICE::Ads, platform::kCONDITION::Late);
        Tap("UIChapter.OnTouchSkillBoost");
        TapWhenReady("UIAutoPopup.OnTouchYes");
        Back();
        ASSERT_TRUE(IsActive("UIAutoPopup"));

        TapWhenReady(isWatched ? "AdSheet.OnAccept" : "AdSheet.OnDecline");
        // The run begins whether or not the video was watched to the end; the buff and the saved
        // count are what differ.
        Until("UIInGame", 10);
        EXPECT_EQ(InGameManager::Instance().GetHeroSkillBoostRate(1), isWatched ? 30 : 0);
        EXPECT_EQ(PreferenceManager::Instance().LoadInt(kPREFERENCE::BoostAds), isWatched ? 1 : 0);
    }
}

TEST_F(Lobby, OnlyTheThirdRunWithABuffIsReported) {
    for (int run = 1; run <= 4; ++run) {
        // Item 590 is what the no-ads button sells, so no video has to be accepted before the run.
        StartInLobby(R"({"TUTORIAL": true, "ITEM": [{"ITEM_CODE": 590, "QTY": 1}]})");
        Tap("UIChapter.OnTouchAutoSkill");
        TapWhenReady("UIAutoPopup.OnTouchYes");
        Stop();

        const std::string log = m_Folder.Path() + "/analytics.log";
        EXPECT_EQ(ReadFile(log).value().find("Ads_Auto_3times") != std::string::npos, run == 3) << run;
        // Each round must read its own log, or the fourth would find the entry of the third.
        std::filesystem::remove(log);
    }
}

TEST_F(Lobby, TheOfferwallTakesThePlaceOfTheNoAdsButtonOnceThatIsBought) {
    StartInLobby();
    const Vec2 place = Locate("UIChapter.OnTouchBuyNoAds");
    Tap(place);
    TapWhenReady("PurchaseSheet.OnAccept");
    Wait(1);
    Reload();
    EXPECT_EQ(Locate("UIChapter.OnTouchOfferwall"), place);

    // Tapping the remembered point instead of a handler shows that the offerwall really answers
    // where the old button was.
    Tap(place);
    TapWhenReady("OfferwallSheet.OnAccept");
    Until([] { return Owned(510) > 0; }, 5);
}

TEST_F(Lobby, AStoreThatIsDownIsReportedAndNothingElseHappens) {
    // Has to be set before the start, since the services take their conditions from the launch
    // settings.
    m_Launch.settings = Json::Parse(R"({"service_conditions": {"Store": "Failing", "Cloud": "Failing"}})").value();
    StartInLobby();
    Tap("UIChapter.OnTouchBuyNoAds");
    Wait(0.3f);
    EXPECT_TRUE(ShowsText("store is not available"));
}

}  // namespace
}  // namespace game
