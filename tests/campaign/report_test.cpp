/*
 * Builds play diaries by hand and checks what the report makes of them. Two helpers make diaries
 * that keep the promises, and the tests then spoil single fields and hand the lot to Judge, which
 * answers with verdicts, or to Tabulate, which answers with text. Because the starting diaries are
 * good, whatever changes in the answer comes from the spoiled field. The last test stands apart
 * and checks the list of parties that a sweep goes through.
 */
#include "campaign/report.h"

#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign/player.h"

namespace campaign {
namespace {

/// So many runs of each stage, of which the last one wins.
Diary MakeDiary(std::vector<int> runsOfStages, kSTYLE style = kSTYLE::Thorough) {
    // Each count must be at least 1: the last run of a stage is found with back(), which after a
    // count of 0 would be a run of the stage before, or nothing at all. For example, {1, 4} gives
    // a won run of stage 1, then three lost runs and a won one of stage 2.
    Diary diary;
    diary.style = style;
    for (int stage = 1; const int runs : runsOfStages) {
        const RunEntry loss{.stage = stage++, .levelsGained = 1, .waves = {{.seconds = 20, .isWon = true}}};
        diary.runs.insert(diary.runs.end(), runs, loss);
        diary.runs.back().isWon = true;
    }
    // Only a thorough player wins the last stage listed. With the other styles the final run is
    // lost too, so {1, 26} reads as one win in stage 1 and then 26 losses in a row in stage 2.
    diary.runs.back().isWon = style == kSTYLE::Thorough;
    return diary;
}

/// Every stage once, each wave of it 20 s long.
Diary MakeMaxedDiary(std::uint64_t seed = 1) {
    Diary diary{.seed = seed, .style = kSTYLE::Maxed};
    for (int stage = 1; stage <= 6; ++stage) {
        diary.runs.push_back({.stage = stage, .isWon = true, .waves = {3, {.seconds = 20, .isWon = true}}});
    }
    return diary;
}

// The broken promises are joined without a separator. A test that compares the result with one
// promise therefore also fails when a second one breaks along with it, and an empty string means
// that all of them hold.
std::string ListBroken(const std::vector<Diary>& diaries) {
    std::string broken;
    for (const Verdict& verdict : Judge(diaries)) {
        if (!verdict.holds) broken += verdict.promise;
    }
    return broken;
}

TEST(CampaignReport, NamesThePromiseThatIsBroken) {
    using Diaries = std::vector<Diary>;
    // The first diary has 41 runs, well inside 30 to 90, so a case can change one stage without
    // upsetting the total. The order matters, since the cases pick the diaries by position.
    const Diaries good{MakeDiary({1, 4, 6, 8, 10, 12}), MakeDiary({3, 9, 26}, kSTYLE::NeverCasts),
                       MakeDiary({1, 26}, kSTYLE::NeverUpgrades), MakeMaxedDiary()};
    EXPECT_EQ(ListBroken(good), "");

    // Each case breaks one promise and must leave the others whole, which is why many values lie
    // right at a limit. Taking away a run works in two ways: d[0] loses its only win of stage 6,
    // while d[2] keeps 25 losses, one too few to count as stuck.
    const std::pair<std::function<void(Diaries&)>, std::string> cases[] = {
        {[](Diaries& d) { d[0].runs[0].levelsGained = 0; }, "the first run earns a level"},
        {[](Diaries& d) {
             // These are 44 runs in all, so only the count of stage 1 is out of range.
             d[0] = MakeDiary({4, 4, 6, 8, 10, 12});
         },
         "stage 1 falls within three runs"},
        {[](Diaries& d) {
             // 1 + 4 + 6 + 6 + 6 + 6 = 29, one run short of the lower limit.
             d[0] = MakeDiary({1, 4, 6, 6, 6, 6});
         },
         "all six stages fall in 30 to 90 runs"},
        {[](Diaries& d) { d[0].runs.pop_back(); }, "all six stages fall in 30 to 90 runs"},
        {[](Diaries& d) {
             // 26 is the first count over the limit, and the total of 57 still fits.
             d[0] = MakeDiary({1, 4, 6, 8, 26, 12});
         },
         "no stage takes more than 25 runs"},
        {[](Diaries& d) {
             // Stage 4 takes two runs, and the total of 35 still fits.
             d[0] = MakeDiary({1, 4, 6, 2, 10, 12});
         },
         "from stage 3 on, a stage takes at least three runs at the median"},
        {[](Diaries& d) { d[1].runs.back().isWon = true; }, "a player who never casts gets stuck"},
        {[](Diaries& d) { d[2].runs.pop_back(); }, "a player who never upgrades gets stuck"},
        {[](Diaries& d) { d[0].runs[0].waves[0].seconds = 9; }, "a wave typically lasts 10 to 40 s"},
        {[](Diaries& d) { d[1].runs[0].waves[0].longestLull = 120; },
         "no wave goes 120 s without a unit losing health"},
        {[](Diaries& d) { d[2].warnings = {"a sound is missing"}; }, "nothing warns or fails"},
        {[](Diaries& d) { d[3].failure = "gave up on the next wave"; }, "nothing warns or fails"},
        {[](Diaries& d) { d[3].runs[5].waves[1].seconds = kLONGEST_WAVE; },
         "with a maxed party, every wave ends within ten minutes"},
    };
    for (const auto& [spoil, promise] : cases) {
        // A fresh copy for each case keeps the spoiled fields from adding up.
        Diaries diaries = good;
        spoil(diaries);
        EXPECT_EQ(ListBroken(diaries), promise);
    }
}

TEST(CampaignReport, NamesEachWaveOfAMaxedPartyThatStoodTenMinutes) {
    std::vector<Diary> diaries{MakeMaxedDiary(4), MakeMaxedDiary(9)};
    // One second under the limit still holds. The indices count from 0 and the report from 1, so
    // runs[5].waves[1] comes out as wave 2 of stage 6.
    diaries[1].runs[5].waves[1].seconds = kLONGEST_WAVE - 1;
    std::vector<Verdict> verdicts = Judge(diaries);
    ASSERT_EQ(verdicts.size(), 2);  // a maxed party is judged by itself, with no campaign to judge
    EXPECT_TRUE(verdicts[0].holds);
    EXPECT_THAT(verdicts[0].figure, testing::HasSubstr("12 of 12 runs won, 36 waves, the longest 599 s: "
                                                       "wave 2 of stage 6 (seed 9)"));

    // A wave of exactly the limit already counts as too long, and so does one above it. The first
    // of the two is lost, which takes the wins from 12 to 11; the second stays won and is counted
    // all the same.
    diaries[0].runs[2].waves[0].seconds = kLONGEST_WAVE;
    diaries[0].runs[2].waves[0].isWon = false;
    diaries[0].runs[2].isWon = false;
    diaries[1].runs[5].waves[1].seconds = kLONGEST_WAVE + 1;
    verdicts = Judge(diaries);
    EXPECT_FALSE(verdicts[0].holds);
    EXPECT_THAT(verdicts[0].figure, testing::HasSubstr("11 of 12 runs won"));
    EXPECT_THAT(verdicts[0].figure, testing::HasSubstr("2 stood ten minutes: wave 1 of stage 3 (seed 4), "
                                                       "wave 2 of stage 6 (seed 9)"));
}

TEST(CampaignReport, TabulatesTheLongestThatTwoUnitsSharedACell) {
    std::vector<Diary> diaries{MakeMaxedDiary(4), MakeMaxedDiary(9)};
    EXPECT_THAT(Tabulate(diaries), testing::HasSubstr("No two living units shared a cell."));

    // The share is put into wave 3, yet the row expected below names wave 1. That column is about
    // the longest wave, and as all of them last 20 s, the first one found is named.
    diaries[0].runs[1].waves[2].longestShare = 1.5f;
    diaries[0].runs[1].waves[2].sharers = "HeroUnit and HeroHealerPet";
    diaries[1].runs[4].waves[0].longestShare = 3.4f;
    diaries[1].runs[4].waves[0].sharers = "HeroUnit and HeroSummon";
    const std::string table = Tabulate(diaries);
    EXPECT_THAT(table, testing::HasSubstr("| 2 | 2 of 2 | 20, 20, 20 | wave 1 of stage 2 (seed 4) | 0 | 1.5 |"));
    EXPECT_THAT(table, testing::HasSubstr("| 5 | 2 of 2 | 20, 20, 20 | wave 1 of stage 5 (seed 4) | 0 | 3.4 |"));
    EXPECT_THAT(table, testing::HasSubstr("The longest that two living units shared a cell: 3.4 s, HeroUnit and "
                                          "HeroSummon, in wave 1 of stage 5 (seed 9)."));
    EXPECT_THAT(table, testing::Not(testing::HasSubstr("runs, by seed")));  // no campaign was played
}

TEST(CampaignReport, NamesThePartyOfASweepWhoseWaveStoodTenMinutes) {
    std::vector<Diary> diaries{MakeMaxedDiary(1), MakeMaxedDiary(5), MakeMaxedDiary(1)};
    for (Diary& diary : diaries) diary.style = kSTYLE::Sweep;
    // Two diaries with the same party make up one row of the table, hence its 12 of 12 runs. Seed
    // 1 occurs with both parties, so a wave can only be told apart when its party is named next to
    // the seed.
    diaries[0].party = diaries[1].party = "level 250, points";
    diaries[2].party = "level 100";
    // A lost run alone breaks no promise, because its waves still end after 20 s. It only lowers
    // the row to 5 of 6.
    diaries[2].runs[5].isWon = false;
    diaries[2].runs[5].waves[2].isWon = false;
    diaries[1].runs[5].waves[2].longestShare = 2.5f;
    diaries[1].runs[5].waves[2].sharers = "HeroUnit and EnemyKnight";

    std::vector<Verdict> verdicts = Judge(diaries);
    ASSERT_EQ(verdicts.size(), 2);  // nor is a sweep a campaign
    EXPECT_TRUE(verdicts[0].holds);
    EXPECT_EQ(verdicts[0].promise, "with every party of the sweep, every wave ends within ten minutes");
    std::string table = Tabulate(diaries);
    EXPECT_THAT(table, testing::HasSubstr("| level 250, points | 12 of 12 | 20 | wave 1 of stage 1 (seed 1, level 250, "
                                          "points) | 0 | 2.5 |"));
    EXPECT_THAT(table, testing::HasSubstr("| level 100 | 5 of 6 | 20 |"));
    EXPECT_THAT(table, testing::Not(testing::HasSubstr("runs won | wave, s")));  // nor a maxed party

    diaries[2].runs[5].waves[2].seconds = kLONGEST_WAVE;
    verdicts = Judge(diaries);
    EXPECT_FALSE(verdicts[0].holds);
    EXPECT_THAT(verdicts[0].figure, testing::HasSubstr("1 stood ten minutes: wave 3 of stage 6 (seed 1, level 100)"));
    table = Tabulate(diaries);
    EXPECT_THAT(table,
                testing::HasSubstr("| level 100 | 5 of 6 | 600 | wave 3 of stage 6 (seed 1, level 100) | 1 | 0.0 |"));
}

TEST(CampaignSweep, CoversEveryPartyOfEachLevel) {
    const std::vector<Party> parties = ListSweptParties({100, 300});
    // Eight parties for each of the two levels, as many as there are ways to have or lack points,
    // relics and allies.
    ASSERT_EQ(parties.size(), 16);
    std::set<std::string> names;
    for (const Party& party : parties) names.insert(party.Name());
    // No two parties may share a name, since the name is what tells them apart in the table.
    EXPECT_EQ(names.size(), 16);
    EXPECT_TRUE(names.contains("level 100"));
    EXPECT_TRUE(names.contains("level 300, points, relics, allies"));
    EXPECT_EQ(Party{}.Name(), "level max, points, relics, all allies");
}

}  // namespace
}  // namespace campaign
