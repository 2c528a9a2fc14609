/*
 * Lets a scripted player work the whole game, from the title through the lobby to the battles, and
 * checks the diary that Play returns or the saved data it leaves behind. Each test begins from a
 * new game, a JSON save or a player made by MakePlayer, and the style decides how well that player
 * plays. The diary's failure is asserted first, since the runs and waves mean little if the player
 * got stuck. The last test calls Aim on its own, without a game.
 */
#include "campaign/player.h"

#include "battle/manager/in_game_manager.h"
#include "campaign/aim.h"
#include "campaign/hand.h"
#include "campaign/lobby.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "support/game_test.h"

namespace campaign {
namespace {

using namespace game;
using namespace game::Constants;
using CampaignPlayer = GameTest;

TEST_F(CampaignPlayer, TakesTheFirstStageWithinThreeRuns) {
    Start();
    const Diary diary = Play(*this, {.lastStage = 1, .patience = 3});

    ASSERT_EQ(diary.failure, "");
    EXPECT_EQ(diary.warnings, std::vector<std::string>{});
    EXPECT_GT(diary.runs.front().levelsGained, 0);
    ASSERT_TRUE(diary.runs.back().isWon);

    const std::vector<WaveEntry>& waves = diary.runs.back().waves;
    EXPECT_EQ(waves.size(), 12);
    // These are the assassin of wave 10 and the golem of wave 12.
    EXPECT_EQ(std::ranges::count(waves, true, &WaveEntry::hasBoss), 2);
    // The projection picks the wave with the longest lull, so a single wave that drags on is
    // enough to fail.
    EXPECT_LT(std::ranges::max(waves, {}, &WaveEntry::longestLull).longestLull, 120);
    const auto isTypical = [](const WaveEntry& wave) { return wave.seconds >= 10 && wave.seconds <= 40; };
    // At least seven of the twelve waves must last from 10 to 40 seconds; a short opening or a
    // long boss fight is not held against the stage.
    EXPECT_GT(std::ranges::count_if(waves, isTypical), 6);
}

TEST_F(CampaignPlayer, LosesWithoutCastingOrWithoutUpgrading) {
    // The first stage is gentle to whoever casts, so the second must stop a party that has not grown.
    for (const auto& [style, stage] : {std::pair{kSTYLE::NeverCasts, 1}, {kSTYLE::NeverUpgrades, 2}}) {
        StartAs(R"({"TUTORIAL": true, "STAGE_NO": )" + std::to_string(stage) + "}");
        const Diary diary = Play(*this, {.style = style, .patience = 1});

        ASSERT_EQ(diary.failure, "");
        ASSERT_EQ(diary.runs.size(), 1);
        EXPECT_FALSE(diary.runs.front().isWon);
        // True for the one who never casts and false for the one who never upgrades: the first
        // loses although its heroes have grown, and the second really did hold back.
        EXPECT_EQ(diary.runs.front().levelsGained > 0, style == kSTYLE::NeverCasts);
    }
}

TEST_F(CampaignPlayer, PutsAllThatItHasEarnedToUse) {
    // A save with enough kills, currency and items for every kind of improvement that the lobby
    // offers to be tried in one visit.
    StartAs(R"({"TUTORIAL": true, "STAGE_NO": 2, "QUEST": {"KILL": [{"ENEMY_INDEX": 201, "KILL_COUNT": 45}]},
        "ITEM": [{"ITEM_CODE": 520, "QTY": 3000}, {"ITEM_CODE": 530, "QTY": 300}, {"ITEM_CODE": 550, "QTY": 1},
                 {"ITEM_CODE": 1401, "QTY": 2}]})");
    Hand hand(*this);
    hand.Tap("UITitle.OnTouchToStart");
    VisitLobby(hand, kSTYLE::Thorough);

    const DataManager& player = DataManager::Instance();
    EXPECT_EQ(player.GetEvilDatas().size(), 1);
    EXPECT_FALSE(player.GetUserData().TALENT.empty());  // paid for by the first reward for kills
    EXPECT_EQ(player.GetItemCount(kITEM::BronzeChest), 0);
    EXPECT_EQ(player.GetEuqipItem(1), 1401);
    EXPECT_EQ(player.GetRelicLevel(1401), 2);
    // Nothing affordable may be left over, so the visit has to go on until no hero can be raised.
    EXPECT_FALSE(player.IsHeroLevelUpPossible());
    EXPECT_EQ(player.GetSkillLevel(1, 1), 2);
    EXPECT_TRUE(player.GetUserData().PURCHASE.empty());
    // The visit must end where a run can be started, with no window left open over the button.
    EXPECT_TRUE(CanTouch("UIChapter.OnTouchStart"));
    EXPECT_TRUE(hand.GetWarnings().empty());
}

TEST_F(CampaignPlayer, PlaysAnEarlierStageOnceWithAMaxedParty) {
    Start();
    Until("UITitle.OnTouchToStart");
    // Taken up by the next Start, so the game is launched a second time with this player.
    m_Launch.player = MakePlayer();
    Start();
    const Diary diary = Play(*this, {.style = kSTYLE::Maxed, .firstStage = 2, .lastStage = 2});

    ASSERT_EQ(diary.failure, "");
    EXPECT_EQ(diary.warnings, std::vector<std::string>{});
    ASSERT_EQ(diary.runs.size(), 1);
    EXPECT_EQ(diary.runs[0].stage, 2);
    EXPECT_TRUE(diary.runs[0].isWon);
    // The expected number comes from the game's own data, so it follows a change to the stage.
    EXPECT_EQ(diary.runs[0].waves.size(), InGameManager::Instance().GetMaxWave(2));
    EXPECT_TRUE(std::ranges::all_of(diary.runs[0].waves, &WaveEntry::isWon));

    const DataManager& player = DataManager::Instance();
    // One past the last stage, as for a player who has won them all; replaying stage 2 must not
    // set it back.
    EXPECT_EQ(player.GetUserData().STAGE_NO, InGameManager::Instance().GetMaxStage() + 1);
    EXPECT_EQ(player.GetEvilDatas().size(), player.GetQuestMainDatas().size());
    EXPECT_TRUE(player.HasItem(kRELIC_EVIL_BOSS, 1));
    for (const int hero : ListHeroes()) {
        EXPECT_EQ(player.GetHeroLevel(hero), InGameManager::Instance().GetHeroMaxLevel(hero));
        EXPECT_NE(player.GetEuqipItem(hero), 0);
        EXPECT_LT(player.GetHeroSP(hero), player.GetHeroLevel(hero) / kVALUE_OBTAIN_SP_INTERVAL);  // it spent some
    }
}

TEST_F(CampaignPlayer, RecordsASweptPartyAsItWasBuilt) {
    Start();
    Until("UITitle.OnTouchToStart");
    m_Launch.player =
        MakePlayer({.level = 250, .spendsPoints = false, .wearsRelics = false, .allies = Party::kALLIES::FirstTwo});
    Start();
    Until("UITitle.OnTouchToStart");

    const DataManager& player = DataManager::Instance();
    for (const int hero : ListHeroes()) {
        EXPECT_EQ(player.GetHeroLevel(hero), 250);
        // With spendsPoints off the heroes get no points at all, instead of a pile of unspent
        // ones.
        EXPECT_FALSE(player.HasHeroSP(hero));
    }
    EXPECT_EQ(player.GetRelicDatas().size(), 1);
    EXPECT_TRUE(player.HasItem(kRELIC_EVIL_BOSS, 1));
    // Asserted, because the lines below index both entries.
    ASSERT_EQ(player.GetEvilDatas().size(), 2);
    EXPECT_EQ(player.GetEvilDatas()[0]->ENEMY_INDEX, 101);
    EXPECT_EQ(player.GetEvilDatas()[1]->ENEMY_INDEX, 201);
    EXPECT_EQ(player.GetEvilDatas()[1]->OBTAIN_LEVEL, 1);
}

TEST(CampaignAim, PrefersTheCrowdThatTheSkillCovers) {
    const Foe foes[] = {{{-200, 200}}, {{-200, 0}}, {{-200, -200}}, {{80, 0}}, {{200, 0}}};
    // The two foes on the right stand 120 apart, and the aim falls midway: (80 + 200) / 2 = 140.
    // The three on the left are 200 apart from one to the next, too far for this skill to gain by
    // them.
    EXPECT_EQ(Aim(kHERO::Blue, 1, foes), engine::Vec2(140, 0));
    // This skill goes for the column of three. Only x is compared, as any height along the column
    // would do.
    EXPECT_EQ(Aim(kHERO::Purple, 1, foes).x, -200);
}

}  // namespace
}  // namespace campaign
