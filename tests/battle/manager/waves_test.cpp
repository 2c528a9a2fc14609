/*
 * Checks how a run moves through its waves and what it hands out on the way. InitInGameData starts
 * a stage at its first wave, MoveToNextWave then refreshes the budget, and the drop functions use
 * up what the wave has to give. The drops are random, so those tests repeat many times, checking
 * what must hold in each run and which outcomes turn up overall.
 */
#include <numeric>
#include <set>

#include "data/data_fixture.h"

namespace game {
namespace {

using Waves = DataFixture;

TEST_F(Waves, ARunStopsAtItsLastWave) {
    User().STAGE_NO = 3;
    // Before a run begins, the stage comes from the save and the wave is 0.
    EXPECT_EQ(std::pair(Battle().GetCurrentStageNo(), Battle().GetCurrentWaveNo()), std::pair(3, 0));

    Battle().InitInGameData(1);
    EXPECT_EQ(Battle().GetAbilityWaves(), std::vector{2});
    EXPECT_FALSE(Battle().IsAbilityWave());
    EXPECT_TRUE(Battle().IsBonusContent(PatternInfoData::kCONTENT::Dealer));
    EXPECT_FALSE(Battle().IsBonusContent(PatternInfoData::kCONTENT::Bonus));

    Battle().MoveToNextWave();
    EXPECT_TRUE(Battle().IsAbilityWave());
    EXPECT_FALSE(Battle().IsNextWave());
    // Wave 2 is already the last, so this move must change nothing.
    Battle().MoveToNextWave();
    EXPECT_EQ(Battle().GetCurrentWaveNo(), 2);
}

TEST_F(Waves, AStageWithoutRowsIsEmpty) {
    Battle().InitInGameData(9);
    EXPECT_EQ(Battle().GetCurrentLastWaveNo(), 0);
    EXPECT_TRUE(Battle().GetEnemyPositionList().empty());
    EXPECT_FALSE(Battle().IsReviveWave());
    EXPECT_EQ(Battle().GetInGameData()->AVAILABLE_GOLD, 0);
}

TEST_F(Waves, EachWaveHasItsOwnBudgetRaisedByItsOwnTalent) {
    SetTalent(TalentInfoData::kTYPE::GoldBoost, 20);
    Battle().InitInGameData(1);
    const auto run = Battle().GetInGameData();
    // The gold is what 55 becomes with a fifth more, and the pieces are untouched by the gold
    // talent.
    EXPECT_EQ(std::pair(run->AVAILABLE_GOLD, run->AVAILABLE_PIECE), std::pair(66, 10));

    Battle().MoveToNextWave();
    // The same record is refilled for the new wave. What was left of the 66 is not carried over.
    EXPECT_EQ(std::pair(run->AVAILABLE_GOLD, run->AVAILABLE_PIECE), std::pair(12, 0));
}

TEST_F(Waves, EveryScheduledItemDropsOnceWithinTheWave) {
    std::set<int> deathsThatDropped;
    for (int run = 0; run < 50; ++run) {
        Battle().InitInGameData(1);
        std::multiset<int> dropped;
        for (int death = 1; death <= 8; ++death) {
            for (const auto& item : Battle().CheckDropItem()) {
                dropped.insert(item->ITEM_CODE);
                deathsThatDropped.insert(death);
            }
        }
        ASSERT_EQ(dropped, (std::multiset{550, 551, 1101}));
    }
    // In each run the three items are out by the fourth death. Over fifty runs all four of those
    // deaths have to bring something, which shows that the drops are spread at random.
    EXPECT_EQ(deathsThatDropped, (std::set{1, 2, 3, 4}));
}

TEST_F(Waves, TheEnemiesDropExactlyTheBudgetBetweenThem) {
    std::set<std::size_t> pileCounts;
    for (int wave = 0; wave < 200; ++wave) {
        int budget = 10;
        int dropped = 0;
        for (int alive = 2; alive >= 0; --alive) {
            // TakeDropPiles lowers the budget by what it returns, and the last enemy takes all
            // that remains.
            const auto piles = InGameManager::TakeDropPiles(budget, alive == 0);
            for (const int pile : piles) ASSERT_GT(pile, 0);
            dropped = std::accumulate(piles.begin(), piles.end(), dropped);
            pileCounts.insert(piles.size());
            // After the first of three enemies, something must have dropped and something must be
            // left.
            ASSERT_TRUE(alive < 2 || (budget >= 1 && budget <= 9));
        }
        ASSERT_EQ(std::pair(dropped, budget), std::pair(10, 0));
    }
    // No piles at all is a valid result: an earlier enemy may have taken the last coin, as the
    // check below shows for a budget of 1.
    EXPECT_EQ(pileCounts, (std::set<std::size_t>{0, 1, 2, 3, 4}));

    int lastCoin = 1;
    EXPECT_EQ(InGameManager::TakeDropPiles(lastCoin, false), std::vector{1});
}

}  // namespace
}  // namespace game
