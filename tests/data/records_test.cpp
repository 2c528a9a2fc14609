/*
 * Pins the plain rules of the data layer with fixed inputs: arithmetic that stops at the ends of
 * int, weighted picks by roll, and grades and item codes that follow from numbers.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "data/arithmetic.h"
#include "data/records/item_records.h"
#include "data/records/skill_records.h"
#include "data/weighted_choice.h"

namespace game {
namespace {

TEST(Arithmetic, StopsAtTheEndsOfTheRange) {
    EXPECT_EQ(engine::ToInt(-2.9f), -2);
    EXPECT_EQ(engine::ToInt(3e9f), INT_MAX);
    EXPECT_EQ(engine::ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(engine::ToInt(NAN), 0);
    EXPECT_EQ(ClampedAdd(INT_MAX - 1, 2), INT_MAX);
    EXPECT_EQ(ClampedAdd(INT_MIN, -1), INT_MIN);
    // 0 - INT_MIN would be 2147483648, one more than int can hold.
    EXPECT_EQ(ClampedSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(ClampedMultiply(-70000, 70000), INT_MIN);
    EXPECT_EQ(RaiseByPercent(INT_MAX - 5, 50), INT_MAX);
}

TEST(WeightedChoice, WalksFromTheLastCandidateAndSkipsWeightlessOnes) {
    // Walked from the back, weight 30 takes rolls 1 to 30, weight 0 takes none, and weight 10
    // takes 31 to 40.
    const std::vector weights{10, 0, 30};
    for (int roll = 1; roll <= 40; ++roll)
        EXPECT_EQ(WeightedChoice{}.Walk(weights, roll), roll <= 30 ? 2u : 0u) << roll;
}

TEST(WeightedChoice, AChestWalksFromTheFirstAndMayPickNothing) {
    const WeightedChoice chest{.isFromFirst = true};
    // Walked from the front, rolls 1 to 40 pick the first and 41 to 70 the second; 71 exceeds the
    // sum of 70, so nothing is picked.
    const std::vector weights{40, 30};
    EXPECT_EQ(chest.Walk(weights, 40), 0u);
    EXPECT_EQ(chest.Walk(weights, 41), 1u);
    EXPECT_EQ(chest.Walk(weights, 70), 1u);
    EXPECT_EQ(chest.Walk(weights, 71), std::nullopt);
}

TEST(Records, GradesFollowFromTheirNumbers) {
    using enum TalentInfoData::kGRADE;
    // The position in the list is the kind.
    const TalentInfoData::kGRADE expected[] = {Normal, Normal, Normal, Normal, Unique, Unique,
                                               Unique, Legend, Legend, Legend, Normal};
    for (int kind = 0; kind <= 10; ++kind) EXPECT_EQ(TalentInfoData::GetGrade(kind), expected[kind]) << kind;

    EXPECT_EQ(ChestInfoData::GetKeyCode(ChestInfoData::kGRADE::Basic), 540);
    EXPECT_EQ(ChestInfoData::GetChestCode(ChestInfoData::kGRADE::Legend), 552);
    EXPECT_EQ(ChestInfoData::GetKeyCode(ChestInfoData::kGRADE{4}), 0);
}

}  // namespace
}  // namespace game
