/*
 * Plays the ways a run can end or be interrupted: a revive for gems or a video, the result, giving
 * up and the pause. After a loss time stops and a countdown offers a revive; taking it sets time
 * going again, and letting it pass leads to the result. A run that has had its revive skips the
 * countdown. The tests follow these paths by touch and compare what the player owns before and
 * after, since gold is banked only on leaving the result.
 */
#include "framework/sound/sound_manager.h"
#include "play/run_fixture.h"

namespace game {
namespace {

using platform::kCONDITION;

constexpr int kREVIVE_PRICE = Constants::kVALUE_REVIVE_GEM;

TEST_F(RunScreensTest, GemsBuyOneReviveAndTheSecondLossEndsTheRun) {
    StartFight(1, 2, kRICH);
    LoseUntilTheCountdown();
    EXPECT_EQ(Time::Scale(), 0);
    // The back key must not dismiss the countdown; the gem button is touched right after it.
    Back();
    Tap("UIGameOver.OnTouchSpendGem");

    EXPECT_EQ(Owned(kGEM), kFORTUNE - kREVIVE_PRICE);
    EXPECT_EQ(Heroes().size(), 5u);
    EXPECT_EQ(Time::Scale(), 1);
    // One frame lets the skill buttons catch up with the revived heroes.
    Step();
    EXPECT_TRUE(Button(kHERO::Green).CanAim());
    EXPECT_TRUE(IsActive("UIInGameTopBar") && IsActive("UIStageProgress") && !IsActive("UITopBar"));

    KillHeroes();
    Until("UIClear", 1);
    Wait(1);
    EXPECT_FALSE(IsActive("UIGameOver"));
    // The run was lost on wave 2, so one wave counts as cleared.
    EXPECT_TRUE(Look().Shows("Waves 1/12"));
}

TEST_F(RunScreensTest, OnlyAWatchedVideoRevivesAndTheCountdownWaitsForIt) {
    StartFight(1, kVIDEO_REVIVE_WAVE);
    LoseUntilTheCountdown();
    Tap("UIGameOver.OnTouchAd");
    SkipTheAd();
    EXPECT_TRUE(Heroes().empty());

    // Uses up most of the countdown, so that it would run out during the late video if it did not
    // wait for it.
    Wait(9);
    SetAds(kCONDITION::Late);
    Tap("UIGameOver.OnTouchAd");
    WatchTheAd();
    Until([] { return RunRecord().RETRY; }, 10);
    EXPECT_EQ(Heroes().size(), 5u);
    EXPECT_FALSE(IsActive("UIClear"));
}

TEST_F(RunScreensTest, TheCountdownGivesWayToTheResultASecondAfterZero) {
    StartFight(1, 7);
    KillHeroes();
    // Two seconds pass from the last hero's death to the standstill, then eleven to the result:
    // ten of countdown and one at zero. The countdown has to run although the time scale is 0.
    EXPECT_NEAR(SecondsUntil([] { return Time::Scale() == 0; }), 2, 0.1f);
    EXPECT_NEAR(SecondsUntil([&] { return IsActive("UIClear"); }), 11, 0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    Wait(1);
    EXPECT_TRUE(Look().Shows("Waves 6/12"));
}

TEST_F(RunScreensTest, TooFewGemsOpenTheShopAndTheCountdownGoesOnAfterwards) {
    StartFight();
    LoseUntilTheCountdown();
    Tap("UIGameOver.OnTouchSpendGem");
    // The twelve seconds spent in the shop are longer than the whole countdown, so it must have
    // stood still meanwhile.
    BrowseTheShopOver("UIGameOver");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsActive("UITopBar") && !IsActive("UIInGameTopBar"));

    DataManager::Instance().AddItem(kGEM, kREVIVE_PRICE);
    // Eight seconds are still within the ten, so the revive can be bought now that the gems are
    // there.
    Wait(8);
    Tap("UIGameOver.OnTouchSpendGem");
    EXPECT_EQ(Heroes().size(), 5u);
}

TEST_F(RunScreensTest, AVictoryTriplesItsGoldForAVideoAndIsBankedOnce) {
    StartBattle(1, kLAST_WAVE, R"({"TUTORIAL": true})");
    const int goldBefore = Owned(kGOLD);
    WinWave();
    Until("UIClear");
    const int earned = RunRecord().GOLD;
    // Comes while the result is still being revealed, so it must neither close the screen nor bank
    // anything.
    Back();
    EXPECT_EQ(Owned(kGOLD), goldBefore) << "not before all is revealed";

    TapWhenReady("UIClear.OnTouchBonusAds");
    SkipTheAd();
    // A victory already shows double the gold, and the video makes it triple: 100 earned shows as
    // 200, then as 300. A skipped video must leave the double and keep the button.
    EXPECT_TRUE(Look().Shows(std::to_string(2 * earned)) && Look().Shows("Victory"));
    Tap("UIClear.OnTouchBonusAds");
    WatchTheAd();
    Wait(2);
    EXPECT_TRUE(Look().Shows(std::to_string(3 * earned)));
    EXPECT_FALSE(CanTouch("UIClear.OnTouchBonusAds"));

    SetAds(kCONDITION::Late);
    // Leaving plays a video that comes late here. The repeated Backs during the wait must not bank
    // the gold again.
    for (int i = 0; i < 3; ++i) Back();
    WatchTheAd();
    Until([&] { return !IsActive("UIClear"); }, 10);
    EXPECT_EQ(Owned(kGOLD), goldBefore + 3 * earned);
    EXPECT_EQ(Player().STAGE_NO, 2);
    EXPECT_TRUE(IsActive("UIChapter") && !IsActive("UIInGame"));
}

TEST_F(RunScreensTest, OnlyASecondRunThatSetsARecordAsksForAReview) {
    // The run below is lost on wave 2 and so clears one wave, which beats a best of 0 but not one
    // of 5.
    const struct {
        int runsBefore, bestWave;
        bool asks;
    } cases[] = {{0, 0, false}, {1, 0, true}, {1, 5, false}, {2, 0, false}};
    StartInLobby(R"({"TUTORIAL": true})");
    for (const auto& [runsBefore, bestWave, asks] : cases) {
        SCOPED_TRACE(testing::Message() << runsBefore << " runs, best wave " << bestWave);
        Player().BEST_WAVE_QTY = runsBefore;
        Player().BEST_WAVE_NO = bestWave;
        EnterBattle(1, 2);
        BeginWave();
        // Marks the revive as used, so the loss goes to the result without the countdown.
        Battle().SetRetry();
        KillHeroes();
        Until("UIClear.OnTouchBonusAds");
        Back();
        Wait(0.5f);
        EXPECT_EQ(IsActive("UIPopUp"), asks);
        if (asks) Back();
    }
}

TEST_F(RunScreensTest, GivingUpBanksNothing) {
    for (const int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        StartBattle(stage, 1, kRICH);
        WinWave();
        // Gold must have been picked up first, or there would be nothing that giving up could
        // wrongly bank.
        Until([] { return RunRecord().GOLD > 0; });

        Back();
        TapWhenReady("UIPause.OnTouchLobby");
        Back();
        EXPECT_TRUE(IsActive("UIPause")) << "the back key only closed the question";
        TapWhenReady("UIPause.OnTouchLobby");
        Wait(0.3f);
        Tap("UIPopUpButton.OnTouchButton", 0);
        // Leaving the second stage plays a video; leaving the first does not.
        if (stage == 2) WatchTheAd();

        Until("UIChapter.OnTouchStart", 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Owned(kGOLD), kFORTUNE);
        EXPECT_TRUE(Player().QUEST.KILL.empty());
    }
}

TEST_F(RunScreensTest, ThePauseChangesTheSoundOnlyWhenItsSwitchIsTouched) {
    const auto settings = [] {
        const SettingData& stored = DataManager::Instance().GetSettingData();
        return std::pair(stored.EFFECT, stored.BGM);
    };
    StartFight();
    // The two settings differ on purpose: a pause that wrote one value to both on opening or
    // closing would be caught.
    DataManager::Instance().SetSettingData({.EFFECT = true, .BGM = false});
    Tap("UIInGame.OnTouchPause");
    EXPECT_EQ(Time::Scale(), 0);
    TapWhenReady("UIPause.OnTouchContinue");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(settings(), std::pair(true, false));

    Back();
    TapWhenReady("UIPause.OnTouchSound");
    EXPECT_EQ(SoundManager::Instance().GetEffectVolume(), 0);
    // A fresh start shows that the switch was saved and not just applied to the volume.
    Restart();
    EnterLobby();
    EXPECT_EQ(settings(), std::pair(false, false));
}

}  // namespace
}  // namespace game
