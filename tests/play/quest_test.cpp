/*
 * Plays the quest screen by touch, from the lobby's quest button to the claims, and checks both
 * the texts shown and the player's data. Kills are planted straight into the player's rows before
 * the screen is opened, so no battle is needed. Expectations that follow Reopen read what outlived
 * a reload, which catches a claim that was shown but not kept.
 */
#include <cstdint>

#include <fmt/format.h>

#include "data/constants.h"
#include "data/network_manager.h"
#include "lobby/quest/ui_quest.h"
#include "lobby/quest/ui_quest_progress.h"
#include "support/lobby_test.h"

namespace game {
namespace {

using namespace Constants;

class Quests : public LobbyTest {
protected:
    void Open() {
        Tap("UIChapter.OnTouchQuest");
        Wait(0.3f);
    }

    void Reopen() {
        Reload();
        Open();
    }

    // Scrolls first, because a row further down the list may lie outside the visible part and
    // could not be touched.
    void Claim(int row) {
        ScrollTo("UIQuestSlot.OnTouch", row);
        Tap("UIQuestSlot.OnTouch", row);
    }

    static const QuestMainData& Hunt(int row) { return *Data().GetQuestMainDatas().at(row); }
    static int CountHunts() { return static_cast<int>(Data().GetQuestMainDatas().size()); }
    // Needs a row for the enemy, since the result is dereferenced. For a hunt that may have none,
    // ask GetUserMainQuestData and compare with nullptr.
    static int AllyLevel(int row) { return Data().GetUserMainQuestData(Hunt(row).ENEMY_INDEX)->OBTAIN_LEVEL; }
    // Adds to the count already there and makes the row when it is missing, so repeated calls for
    // one hunt sum up.
    static void Slay(int row, std::int64_t kills) {
        FindOrAddRow(Player().QUEST.KILL, &UserQuestKillData::ENEMY_INDEX, Hunt(row).ENEMY_INDEX)->KILL_COUNT += kills;
    }
    static Node& Part(std::string_view path) { return *Find<UIQuest>().GetNode().Find(path); }
};

TEST_F(Quests, TheLadderPaysEachEarnedLevelOnce) {
    StartInLobby();
    const Rows<QuestSubData> ladder = Data().GetQuestSubDatas();
    // Seven kills short of the third level: the first two levels can be paid, and the rest to go
    // is T - (T - 7) = 7.
    Slay(0, ladder[2]->TOTAL_KILL_COUNT - 7);
    Open();
    // The place is kept because the popup covers the button after the first tap. Nine taps land
    // there in all, yet just two levels are due.
    const Vec2 reward = Locate("UIQuest.OnTouchReward");
    Tap(reward);
    EXPECT_TRUE(IsActive("UIObtainItem"));
    for (int touch = 0; touch < 8; ++touch) Tap(reward);
    EXPECT_TRUE(ShowsText("Defeat [FFE45E]7[-] more"));
    Back();
    EXPECT_FALSE(IsActive("UIQuest"));
    EXPECT_EQ(Find<UIQuestProgress>().GetState(), UIQuestProgress::kSTATE::Progress);

    Reopen();
    EXPECT_EQ(Player().QUEST.OBTAIN_LEVEL, 2);
    // Equality with a single QTY also rules out a second payment of either level.
    for (const auto& level : {ladder[0], ladder[1]}) EXPECT_EQ(Owned(level->REWARD.ITEM_CODE), level->REWARD.QTY);
}

TEST_F(Quests, TheLastRankStaysTheLastOnceItIsClaimed) {
    StartInLobby();
    const int last = Data().GetQuestSubDatas().back()->LEVEL;
    // Set before GetCurrentSubData is asked, so that the kills planted are those the last rank
    // wants.
    Player().QUEST.OBTAIN_LEVEL = last - 1;
    Slay(0, Data().GetCurrentSubData()->TOTAL_KILL_COUNT);
    Open();
    EXPECT_TRUE(ShowsText(fmt::format("Slayer Rank {}", last)));
    Tap("UIQuest.OnTouchReward");
    Back();
    EXPECT_TRUE(ShowsText(fmt::format("Slayer Rank {}", last)));
    EXPECT_FALSE(ShowsText(fmt::format("Slayer Rank {}", last + 1)));
}

TEST_F(Quests, AHuntCountsFromItsLastClaimAndEndsAtItsLastStep) {
    StartInLobby();
    const auto steps = Hunt(0).KILL_COUNT;
    // The first claim uses up the first step's count and leaves 15 towards the second, so the
    // second claim must change nothing.
    Slay(0, steps[0].COUNT + 15);
    // More than 32 bits can hold, so a narrowed count would show here.
    Slay(2, 5'000'000'000);
    Open();
    EXPECT_TRUE(ShowsText("Recruit"));
    Claim(0);
    Claim(0);
    EXPECT_TRUE(ShowsText("15/" + std::to_string(steps[1].COUNT)));
    // No kills were planted for this hunt, so the claim must not even create a row for it.
    Claim(1);
    // One touch more than there are steps; the level must stop at the number of steps.
    for (std::size_t touch = 0; touch <= Hunt(2).KILL_COUNT.size(); ++touch) Claim(2);
    EXPECT_TRUE(ShowsText("MAX"));

    Reopen();
    EXPECT_EQ(AllyLevel(0), 1);
    EXPECT_EQ(Data().GetUserMainQuestData(Hunt(1).ENEMY_INDEX), nullptr);
    EXPECT_EQ(AllyLevel(2), std::ssize(Hunt(2).KILL_COUNT));
}

TEST_F(Quests, TheLastRecruitEarnsTheDragonWhichThenLeavesTheShop) {
    StartInLobby();
    Tap("UILobbyButton.OnTouchShop");
    Tap("UILobbyButton.OnTouchChapter");
    for (int row = 0; row < CountHunts(); ++row) Slay(row, Hunt(row).KILL_COUNT[0].COUNT);
    Open();
    // Row 0 is left out, so one recruit is missing and the free dragon must still be refused.
    for (int row = 1; row < CountHunts(); ++row) Claim(row);
    ScrollTo("UIQuest.OnTouchFreeDragon");
    Tap("UIQuest.OnTouchFreeDragon");
    EXPECT_EQ(Owned(kRELIC_EVIL_BOSS), 0);

    Claim(0);
    EXPECT_EQ(SpriteOf<UIQuest>("dragon_row/free").sprite, "ui_btn_buy_bagic");
    const Vec2 free = Locate("UIQuest.OnTouchFreeDragon");
    // Further taps at the same place must not give a second dragon once the row has gone.
    for (int touch = 0; touch < 3; ++touch) Tap(free);
    EXPECT_FALSE(Part("dragon_row").IsActive());
    Back();
    Tap("UILobbyButton.OnTouchShop");
    EXPECT_FALSE(IsActive("UIShopPetSlot"));

    Reopen();
    EXPECT_EQ(Owned(kRELIC_EVIL_BOSS), 1);
    EXPECT_FALSE(Part("dragon_row").IsActive());
}

TEST_F(Quests, OnlyBuyingTheDragonHidesItsRow) {
    StartInLobby();
    Open();
    // A purchase that the store delivers late, with the popup open.
    NetworkManager::Instance().Purchase("611", "late", 0, {});
    EXPECT_TRUE(Part("dragon_row").IsActive());

    Tap("UIQuest.OnTouchBuyDragon");
    TapWhenReady("PurchaseSheet.OnAccept");
    Until("UIObtainItem");
    EXPECT_FALSE(Part("dragon_row").IsActive());
    Reopen();
    EXPECT_EQ(Owned(kRELIC_EVIL_BOSS), 1);
}

TEST_F(Quests, ASpoiledKillCountIsShownAtTheEndOfItsRange) {
    StartInLobby();
    const auto hunt = FindOrAddRow(Player().QUEST.KILL, &UserQuestKillData::ENEMY_INDEX, Hunt(0).ENEMY_INDEX);
    // A positive target minus INT64_MIN does not fit in 64 bits, so the expected remainder is
    // INT64_MAX, while the count itself is shown as it is. Level 1 selects the step at index 1.
    hunt->KILL_COUNT = INT64_MIN;
    hunt->OBTAIN_LEVEL = 1;
    Open();
    EXPECT_TRUE(ShowsText("Defeat [FFE45E]9223372036854775807[-] more"));
    EXPECT_TRUE(ShowsText("-9223372036854775808/" + std::to_string(Hunt(0).KILL_COUNT.at(1).COUNT)));
}

}  // namespace
}  // namespace game
