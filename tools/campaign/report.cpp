/*
 * Turns diaries into verdicts and Markdown tables. Judge and Tabulate first ask Played which kinds
 * of play the diaries hold, and each part then selects its own diaries by style. Campaigns are
 * measured stage by stage through StageFigures, while maxed and swept parties are looked at wave
 * by wave through ListWaves, which keeps the place of each wave for its name. Both ways end in a
 * Sample, which answers for medians, ranges and counts. Nothing is kept between calls.
 */
#include "campaign/report.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/enums.h"

namespace campaign {

namespace {

// The tables and verdicts loop from stage 1 to this one, and a campaign counts as finished only
// with a win here.
constexpr int kSTAGES = 6;
constexpr int kFIRST_HARD_STAGE = 3;
// Exactly 25 is still allowed: a player is stuck from the 26th run on.
constexpr int kMOST_RUNS_OF_A_STAGE = 25;

/// Some measurements of one kind. Without any, every figure is 0.
class Sample {
public:
    void Add(std::convertible_to<float> auto value) {
        // Inserting at the sorted place keeps the values in order at all times, which Percentile
        // and CountIn rely on.
        m_Values.insert(std::ranges::upper_bound(m_Values, static_cast<float>(value)), static_cast<float>(value));
    }

    // Takes a measured value and never one in between, rounding the position down. Of four values
    // the median is the second, as 3 * 50 / 100 is 1. Of twenty, 95 % is the 19th, as 19 * 95 /
    // 100 is 18. The percent has to be from 0 to 100.
    float Percentile(int percent) const { return IsEmpty() ? 0 : m_Values[(m_Values.size() - 1) * percent / 100]; }
    float Least() const { return Percentile(0); }
    float Median() const { return Percentile(50); }
    float Most() const { return Percentile(100); }
    bool IsEmpty() const { return m_Values.empty(); }
    int Count() const { return static_cast<int>(m_Values.size()); }
    // Both ends count. Of 5, 10, 20, 40 and 50, three lie in 10 to 40. The least must not be above
    // the most.
    int CountIn(float least, float most) const {
        return static_cast<int>(std::ranges::upper_bound(m_Values, most) - std::ranges::lower_bound(m_Values, least));
    }
    // False without any measurement, so a promise about nothing does not hold.
    bool LiesIn(float least, float most) const { return !IsEmpty() && CountIn(least, most) == Count(); }
    std::string Range() const { return fmt::format("{:.0f} to {:.0f}", Least(), Most()); }

private:
    std::vector<float> m_Values;  // in order
};

// The result holds copies. Whoever points into them, as ListWaves does, has to keep the returned
// list alive.
std::vector<Diary> Select(std::span<const Diary> diaries, const std::function<bool(const Diary&)>& isWanted) {
    std::vector<Diary> selected;
    for (const Diary& diary : diaries) {
        if (isWanted(diary)) selected.push_back(diary);
    }
    return selected;
}

std::vector<Diary> Select(std::span<const Diary> diaries, kSTYLE style) {
    return Select(diaries, [style](const Diary& diary) { return diary.style == style; });
}

bool IsCampaign(const Diary& diary) {
    return !IsVeteran(diary.style);
}

/// One wave, and where it was fought. Waves are numbered from 1, as the game does.
struct WaveAt {
    // Points into a diary, as the party's view does. Neither may outlive the diaries that
    // ListWaves was given.
    const WaveEntry* wave;
    std::uint64_t seed;
    int stage, number;
    std::string_view party;  // of a sweep

    // Reaching the limit is enough, because a fight is watched only until its seconds are no
    // longer below it.
    bool IsStall() const { return wave->seconds >= kLONGEST_WAVE; }
    std::string Name() const {
        if (party.empty()) return fmt::format("wave {} of stage {} (seed {})", number, stage, seed);
        return fmt::format("wave {} of stage {} (seed {}, {})", number, stage, seed, party);
    }
};

// Without a stage, the waves of every run. The diaries must outlive the list, so a temporary one
// must not be passed.
std::vector<WaveAt> ListWaves(std::span<const Diary> diaries, std::optional<int> stage = {}) {
    std::vector<WaveAt> waves;
    for (const Diary& diary : diaries) {
        for (const RunEntry& run : diary.runs) {
            if (stage && run.stage != *stage) continue;
            // The number starts again at 1 with each run.
            for (int number = 1; const WaveEntry& wave : run.waves)
                waves.push_back({&wave, diary.seed, run.stage, number++, diary.party});
        }
    }
    return waves;
}

// The figure is a pointer to a member, so one search serves both the longest wave and the longest
// share. Of equal waves the first wins, and without waves there is no result.
std::optional<WaveAt> FindMost(std::span<const WaveAt> waves, float WaveEntry::*figure) {
    if (waves.empty()) return {};
    return *std::ranges::max_element(waves, {}, [&](const WaveAt& each) { return each.wave->*figure; });
}

// One measurement for each diary, unlike StageFigures, which mostly measures runs and waves.
Sample Measure(std::span<const Diary> diaries, auto figureOf) {
    Sample sample;
    for (const Diary& diary : diaries) sample.Add(figureOf(diary));
    return sample;
}

int CountRuns(const Diary& diary, int stage) {
    return static_cast<int>(std::ranges::count(diary.runs, stage, &RunEntry::stage));
}

// The stage of the latest run, or 0 without any. No real stage has that number, which IsFinished
// and IsStuck build on.
int GetLastStage(const Diary& diary) {
    return diary.runs.empty() ? 0 : diary.runs.back().stage;
}

bool IsFinished(const Diary& diary) {
    // A diary without runs has 0 as its last stage, so the comparison fails before back() is
    // reached.
    return GetLastStage(diary) == kSTAGES && diary.runs.back().isWon;
}

bool IsStuck(const Diary& diary) {
    // With 26 runs of stage 4 and the last of them lost, a player is stuck, but not with 25.
    // Without runs the count is 0, which again keeps back() from an empty list.
    return CountRuns(diary, GetLastStage(diary)) > kMOST_RUNS_OF_A_STAGE && !diary.runs.back().isWon;
}

struct StageFigures {
    StageFigures(std::span<const Diary> diaries, int stage) {
        for (const Diary& diary : diaries) {
            // One count for each diary, and 0 for one that never got to this stage, which pulls
            // the median down.
            runs.Add(CountRuns(diary, stage));
            for (const RunEntry& run : diary.runs) {
                if (run.stage == stage) Add(run);
            }
        }
    }

    void Add(const RunEntry& run) {
        // Only from runs that were won, so it is the level at which the stage falls.
        if (run.isWon) heroLevel.Add(run.heroLevel);
        levelsGained.Add(run.levelsGained);
        minutes.Add(run.seconds / 60);
        for (const WaveEntry& wave : run.waves) {
            // A wave that was lost or given up says nothing of how long it takes to win one, so it
            // stays out. Waves with a boss are kept apart.
            if (wave.isWon) (wave.hasBoss ? bossWaves : waves).Add(wave.seconds);
        }
    }

    Sample runs, heroLevel, levelsGained, minutes, waves, bossWaves;
};

Verdict JudgeStuck(std::span<const Diary> all, kSTYLE style, std::string_view habit) {
    const std::vector<Diary> diaries = Select(all, style);
    // The figure names the stages where the players ended. The test for an empty list is needed
    // because all_of is true of nothing.
    return {fmt::format("a player who never {} gets stuck", habit),
            fmt::format("{} of {}, in stages {}", std::ranges::count_if(diaries, IsStuck), diaries.size(),
                        Measure(diaries, GetLastStage).Range()),
            !diaries.empty() && std::ranges::all_of(diaries, IsStuck)};
}

/// Typical is what each stage's median does, and three quarters of all the waves that were won, bosses included.
Verdict JudgeWaves(std::span<const Diary> diaries) {
    constexpr float kSHORTEST = 10, kLONGEST = 40;
    Sample medians;
    int all = 0, typical = 0;
    for (int stage = 1; stage <= kSTAGES; ++stage) {
        const StageFigures figures(diaries, stage);
        // Only waves without a boss. A stage that nobody won a wave of adds 0, which lies outside
        // the limits and breaks the promise.
        medians.Add(figures.waves.Median());
        // For the three quarters, waves with a boss count like the others.
        for (const Sample& sample : {figures.waves, figures.bossWaves}) {
            all += sample.Count();
            typical += sample.CountIn(kSHORTEST, kLONGEST);
        }
    }
    // Without waves this is 0 / 1, so 0 %. The division rounds down: 299 of 400 make 74 %, which
    // is not enough.
    const int percent = 100 * typical / std::max(all, 1);
    return {"a wave typically lasts 10 to 40 s",
            fmt::format("{} % of {} do, and the stages' medians are {} s", percent, all, medians.Range()),
            percent >= 75 && medians.LiesIn(kSHORTEST, kLONGEST)};
}

Verdict JudgeLulls(std::span<const Diary> diaries) {
    float longest = 0;
    // Every style of campaign counts here, and lost waves too.
    for (const Diary& diary : diaries) {
        if (!IsCampaign(diary)) continue;
        for (const RunEntry& run : diary.runs) {
            for (const WaveEntry& wave : run.waves) longest = std::max(longest, wave.longestLull);
        }
    }
    return {"no wave goes 120 s without a unit losing health", fmt::format("{:.1f} s at most", longest), longest < 120};
}

/// Every stage by every seed, and every wave of them to its end.
Verdict JudgeVeterans(std::span<const Diary> all, kSTYLE style) {
    const std::vector<Diary> diaries = Select(all, style);
    // These point into the copies above, which therefore have to stay until the verdict is made.
    const std::vector<WaveAt> waves = ListWaves(diaries);
    std::vector<std::string> stalls;
    for (const WaveAt& wave : waves) {
        if (wave.IsStall()) stalls.push_back(wave.Name());
    }
    std::size_t runs = 0, won = 0;
    for (const Diary& diary : diaries) {
        runs += diary.runs.size();
        won += std::ranges::count(diary.runs, true, &RunEntry::isWon);
    }

    std::string figure = fmt::format("{} of {} runs won, {} waves", won, runs, waves.size());
    // Without waves there is no longest one, and the figure ends with the counts.
    if (const auto longest = FindMost(waves, &WaveEntry::seconds)) {
        figure += fmt::format(", the longest {:.0f} s: {}", longest->wave->seconds, longest->Name());
    }
    if (!stalls.empty()) figure += fmt::format("; {} stood ten minutes: {}", stalls.size(), fmt::join(stalls, ", "));
    // Runs that were lost are shown but do not break the promise. Only a stalled wave does, or
    // having no waves at all.
    const auto party = style == kSTYLE::Maxed ? "a maxed party" : "every party of the sweep";
    return {fmt::format("with {}, every wave ends within ten minutes", party), figure,
            !waves.empty() && stalls.empty()};
}

Verdict JudgeFlaws(std::span<const Diary> diaries) {
    std::string flaws;
    for (const Diary& diary : diaries) {
        // The style and the seed tell which play a line belongs to.
        const std::string name = fmt::format("{}-{}", engine::EnumName(diary.style), diary.seed);
        // Each flaw starts on a new line, so the list stands below the promise instead of running
        // on behind it.
        for (const std::string& warning : diary.warnings) flaws += fmt::format("\n  {}: {}", name, warning);
        if (!diary.failure.empty()) flaws += fmt::format("\n  {}: {}", name, diary.failure);
    }
    return {"nothing warns or fails", flaws.empty() ? "nothing did" : flaws, flaws.empty()};
}

std::vector<Verdict> JudgeCampaigns(std::span<const Diary> diaries) {
    const std::vector<Diary> thorough = Select(diaries, kSTYLE::Thorough);
    // A player without any run counts as 0 levels, which breaks the first promise.
    const Sample firstLevels =
        Measure(thorough, [](const Diary& diary) { return diary.runs.empty() ? 0 : diary.runs.front().levelsGained; });
    const Sample firstRuns = StageFigures(thorough, 1).runs;
    const Sample allRuns = Measure(thorough, [](const Diary& diary) { return diary.runs.size(); });

    // For each stage, the runs of the seed that needed most, and the median of all seeds from
    // stage 3 on.
    Sample mostRuns, hardRuns;
    for (int stage = 1; stage <= kSTAGES; ++stage) {
        const StageFigures figures(thorough, stage);
        mostRuns.Add(figures.runs.Most());
        // Stages 3 to 6 give four medians. The promise looks at the least of them, so one easy
        // stage is enough to break it.
        if (stage >= kFIRST_HARD_STAGE) hardRuns.Add(figures.runs.Median());
    }

    // Without thorough players the promises about them fail: an empty sample lies in no range, and
    // its least is 0. A stage that nobody reached has 0 as its most runs and so breaks the limit
    // of 1 to 25.
    return {
        {"the first run earns a level", firstLevels.Range() + " levels", firstLevels.Least() >= 1},
        {"stage 1 falls within three runs", firstRuns.Range() + " runs", firstRuns.LiesIn(1, 3)},
        {"all six stages fall in 30 to 90 runs", allRuns.Range() + " runs",
         allRuns.LiesIn(30, 90) && std::ranges::all_of(thorough, IsFinished)},
        {"no stage takes more than 25 runs", fmt::format("{} at most", mostRuns.Most()),
         mostRuns.LiesIn(1, kMOST_RUNS_OF_A_STAGE)},
        {"from stage 3 on, a stage takes at least three runs at the median", hardRuns.Range() + " runs",
         hardRuns.Least() >= 3},
        JudgeStuck(diaries, kSTYLE::NeverCasts, "casts"),
        JudgeStuck(diaries, kSTYLE::NeverUpgrades, "upgrades"),
        JudgeWaves(thorough),
        JudgeLulls(diaries),
    };
}

/// The first two lines of a Markdown table with these columns.
std::string TableHead(std::initializer_list<std::string_view> columns) {
    // Both lines grow together, so the rule has as many cells as the head. The closing line break
    // lets rows be appended directly.
    std::string head = "|", rule = "|";
    for (const std::string_view column : columns) {
        head += fmt::format(" {} |", column);
        rule += " --- |";
    }
    return head + "\n" + rule + "\n";
}

std::string TabulateCampaigns(std::span<const Diary> diaries) {
    const std::vector<Diary> thorough = Select(diaries, kSTYLE::Thorough);
    std::string table = TableHead({"stage", "runs, by seed", "median", "hero level at the win", "levels a run buys",
                                   "minutes a run", "wave, s (5 %, median, 95 %)", "boss wave, s"});
    for (int stage = 1; stage <= kSTAGES; ++stage) {
        // A plain list and not a Sample, which would sort it. The same position in every row
        // belongs to the same seed.
        std::vector<int> runs;
        for (const Diary& diary : thorough) runs.push_back(CountRuns(diary, stage));

        const StageFigures figures(thorough, stage);
        table += fmt::format("| {} | {} | {} | {:.0f} | {} | {:.0f} | {:.0f}, {:.0f}, {:.0f} | {:.0f} |\n", stage,
                             fmt::join(runs, ", "), figures.runs.Median(), figures.heroLevel.Median(),
                             figures.levelsGained.Median(), figures.minutes.Median(), figures.waves.Percentile(5),
                             figures.waves.Median(), figures.waves.Percentile(95), figures.bossWaves.Median());
    }
    return table;
}

/// Seconds of waves and of shared cells, stage by stage, and the longest share of all.
std::string TabulateMaxed(std::span<const Diary> all) {
    const std::vector<Diary> diaries = Select(all, kSTYLE::Maxed);
    std::string table = TableHead({"stage", "runs won", "wave, s (median, 95 %, longest)", "the longest wave",
                                   "waves of ten minutes", "longest shared cell, s"});
    for (int stage = 1; stage <= kSTAGES; ++stage) {
        int runs = 0, won = 0;
        for (const Diary& diary : diaries) {
            runs += CountRuns(diary, stage);
            won += static_cast<int>(std::ranges::count_if(
                diary.runs, [&](const RunEntry& run) { return run.stage == stage && run.isWon; }));
        }
        // Leaves out stages that were not played, as when a veteran plays only the last one.
        if (runs == 0) continue;
        const std::vector<WaveAt> waves = ListWaves(diaries, stage);
        Sample seconds;
        // Waves that were lost or given up count here, unlike in StageFigures, since it is the
        // stalled ones that matter.
        for (const WaveAt& wave : waves) seconds.Add(wave.wave->seconds);
        const auto longest = FindMost(waves, &WaveEntry::seconds);
        const auto shared = FindMost(waves, &WaveEntry::longestShare);
        table += fmt::format("| {} | {} of {} | {:.0f}, {:.0f}, {:.0f} | {} | {} | {:.1f} |\n", stage, won, runs,
                             seconds.Median(), seconds.Percentile(95), seconds.Most(), longest ? longest->Name() : "",
                             std::ranges::count_if(waves, &WaveAt::IsStall), shared ? shared->wave->longestShare : 0);
    }

    const std::vector<WaveAt> waves = ListWaves(diaries);
    // Over all stages this time. The sentence needs the names of the units, so without sharers the
    // other one is written.
    if (const auto shared = FindMost(waves, &WaveEntry::longestShare); shared && !shared->wave->sharers.empty()) {
        table += fmt::format("\nThe longest that two living units shared a cell: {:.1f} s, {}, in {}.\n",
                             shared->wave->longestShare, shared->wave->sharers, shared->Name());
    } else {
        table += "\nNo two living units shared a cell.\n";
    }
    return table;
}

/// Each swept party's longest wave and longest shared cell, over all its stages and seeds.
std::string TabulateSweep(std::span<const Diary> all) {
    const std::vector<Diary> diaries = Select(all, kSTYLE::Sweep);
    std::vector<std::string> parties;
    for (const Diary& diary : diaries) {
        // Adds each party once, so the rows follow the order in which the parties first appear.
        if (std::ranges::find(parties, diary.party) == parties.end()) parties.push_back(diary.party);
    }

    std::string table = TableHead(
        {"party", "runs won", "longest wave, s", "the longest wave", "waves of ten minutes", "longest shared cell, s"});
    for (const std::string& party : parties) {
        // A list of its own, because the waves below point into it while the row is written.
        const std::vector<Diary> own = Select(diaries, [&](const Diary& diary) { return diary.party == party; });
        int runs = 0, won = 0;
        for (const Diary& diary : own) {
            runs += static_cast<int>(diary.runs.size());
            won += static_cast<int>(std::ranges::count(diary.runs, true, &RunEntry::isWon));
        }
        const std::vector<WaveAt> waves = ListWaves(own);
        const auto longest = FindMost(waves, &WaveEntry::seconds);
        const auto shared = FindMost(waves, &WaveEntry::longestShare);
        table += fmt::format("| {} | {} of {} | {:.0f} | {} | {} | {:.1f} |\n", party, won, runs,
                             longest ? longest->wave->seconds : 0, longest ? longest->Name() : "",
                             std::ranges::count_if(waves, &WaveAt::IsStall), shared ? shared->wave->longestShare : 0);
    }
    return table;
}

/// What the diaries hold: campaigns, a maxed party, a sweep, or several. With none, the campaigns' verdicts say so.
struct Played {
    // A maxed party alone leaves campaigns false. One more diary of a thorough player makes both
    // true.
    explicit Played(std::span<const Diary> diaries)
        : maxed(std::ranges::count(diaries, kSTYLE::Maxed, &Diary::style) > 0),
          sweep(std::ranges::count(diaries, kSTYLE::Sweep, &Diary::style) > 0),
          campaigns((!maxed && !sweep) || std::ranges::any_of(diaries, IsCampaign)) {}

    // These two have to stand before campaigns. Members are initialized in the order of their
    // declaration, and its value is worked out from theirs.
    bool maxed;
    bool sweep;
    bool campaigns;
};

}  // namespace

std::vector<Verdict> Judge(std::span<const Diary> diaries) {
    std::vector<Verdict> verdicts;
    const Played played(diaries);
    // Assigned and not appended, so this has to come before the others.
    if (played.campaigns) verdicts = JudgeCampaigns(diaries);
    if (played.maxed) verdicts.push_back(JudgeVeterans(diaries, kSTYLE::Maxed));
    if (played.sweep) verdicts.push_back(JudgeVeterans(diaries, kSTYLE::Sweep));
    // Always the last verdict, and over all diaries whatever their style.
    verdicts.push_back(JudgeFlaws(diaries));
    return verdicts;
}

std::string Tabulate(std::span<const Diary> diaries) {
    std::string tables;
    const Played played(diaries);
    if (played.campaigns) tables = TabulateCampaigns(diaries);
    // Each table ends with a line break, so one more makes the empty line that separates two
    // tables in Markdown.
    if (played.maxed) tables += (tables.empty() ? "" : "\n") + TabulateMaxed(diaries);
    if (played.sweep) tables += (tables.empty() ? "" : "\n") + TabulateSweep(diaries);
    return tables;
}

// Such as "stage 2 at level 14, lost in wave 3, +5 levels: 12s/90% 20s/55% *31s/0%", where the
// star marks a boss. The wave it names is the count of waves fought.
std::string Describe(const RunEntry& run) {
    std::string line = fmt::format("stage {} at level {:.0f}, {} in wave {}, +{} levels:", run.stage, run.heroLevel,
                                   run.isWon ? "won" : "lost", run.waves.size(), run.levelsGained);
    for (const WaveEntry& wave : run.waves) {
        line += fmt::format(" {}{:.0f}s/{:.0f}%", wave.hasBoss ? "*" : "", wave.seconds, wave.health * 100);
    }
    return line;
}

}  // namespace campaign
