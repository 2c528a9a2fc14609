#include "campaign/report.h"

#include <functional>

#include <gtest/gtest.h>

namespace campaign {
namespace {

/// So many runs of each stage, of which the last one wins.
Diary MakeDiary(std::vector<int> runsOfStages, kSTYLE style = kSTYLE::Thorough) {
    Diary diary;
    diary.style = style;
    for (int stage = 1; const int runs : runsOfStages) {
        const RunEntry loss{.stage = stage++, .levelsGained = 1, .waves = {{.seconds = 20, .isWon = true}}};
        diary.runs.insert(diary.runs.end(), runs, loss);
        diary.runs.back().isWon = true;
    }
    diary.runs.back().isWon = style == kSTYLE::Thorough;
    return diary;
}

std::string ListBroken(const std::vector<Diary>& diaries) {
    std::string broken;
    for (const Verdict& verdict : Judge(diaries)) {
        if (!verdict.holds) broken += verdict.promise;
    }
    return broken;
}

TEST(CampaignReport, NamesThePromiseThatIsBroken) {
    using Diaries = std::vector<Diary>;
    const Diaries good{MakeDiary({1, 4, 6, 8, 10, 12}), MakeDiary({3, 9, 26}, kSTYLE::NeverCasts),
                       MakeDiary({1, 26}, kSTYLE::NeverUpgrades)};
    EXPECT_EQ(ListBroken(good), "");

    const std::pair<std::function<void(Diaries&)>, std::string> cases[] = {
        {[](Diaries& d) { d[0].runs[0].levelsGained = 0; }, "the first run earns a level"},
        {[](Diaries& d) {
             d[0] = MakeDiary({4, 4, 6, 8, 10, 12});
         },
         "stage 1 falls within three runs"},
        {[](Diaries& d) {
             d[0] = MakeDiary({1, 4, 6, 6, 6, 6});
         },
         "all six stages fall in 30 to 90 runs"},
        {[](Diaries& d) { d[0].runs.pop_back(); }, "all six stages fall in 30 to 90 runs"},
        {[](Diaries& d) {
             d[0] = MakeDiary({1, 4, 6, 8, 26, 12});
         },
         "no stage takes more than 25 runs"},
        {[](Diaries& d) {
             d[0] = MakeDiary({1, 4, 6, 2, 10, 12});
         },
         "from stage 3 on, a stage takes at least three runs at the median"},
        {[](Diaries& d) { d[1].runs.back().isWon = true; }, "a player who never casts gets stuck"},
        {[](Diaries& d) { d[2].runs.pop_back(); }, "a player who never upgrades gets stuck"},
        {[](Diaries& d) { d[0].runs[0].waves[0].seconds = 9; }, "a wave typically lasts 10 to 40 s"},
        {[](Diaries& d) { d[1].runs[0].waves[0].longestLull = 120; },
         "no wave goes 120 s without a unit losing health"},
        {[](Diaries& d) { d[2].warnings = {"a sound is missing"}; }, "nothing warns or fails"},
    };
    for (const auto& [spoil, promise] : cases) {
        Diaries diaries = good;
        spoil(diaries);
        EXPECT_EQ(ListBroken(diaries), promise);
    }
}

}  // namespace
}  // namespace campaign
