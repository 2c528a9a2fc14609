/*
 * Plays many campaigns side by side and judges the outcome. The options are spread into jobs, one
 * for each style, party and seed; PlayAll forks a process for each job, and PlayCampaign runs the
 * game there. The diaries come back to the parent as JSON files in a temporary folder, in the
 * order of the jobs. The parent then prints a table and the verdicts, and its exit status tells
 * whether all of them hold.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "campaign/player.h"
#include "campaign/report.h"
#include "engine/core/record.h"
#include "engine/core/temp_folder.h"
#include "playtest/driver.h"
#include "playtest/game_keys.h"

namespace campaign {
namespace {

/// Noon on 10 March 2026 (UTC). With the date fixed, a seed always gives the same campaign.
constexpr std::int64_t kFIRST_DATE = 1773144000000;

/// The sweep's later seeds play the last stage alone, where the longest waves are.
constexpr std::size_t kSWEEP_SEEDS_OF_EVERY_STAGE = 4;

struct Options {
    /// Empty for the default, which gives a maxed party more seeds: it plays each stage once, and no campaign.
    std::vector<std::uint64_t> seeds;
    std::vector<kSTYLE> styles{kSTYLE::Thorough, kSTYLE::NeverCasts, kSTYLE::NeverUpgrades, kSTYLE::Maxed,
                               kSTYLE::Sweep};
    std::vector<int> sweptLevels{100, 150, 200, 250, 300};
    // hardware_concurrency may return 0 when the number is unknown.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
    // The command line sets only the patience and the last stage here; PlayCampaign fills in more
    // on a copy of its own.
    Plan plan;
    int firstStage = 1;
    std::string recordFolder;
    bool isVerbose = false;
};

void Declare(CLI::App& commandLine, Options& options) {
    std::map<std::string, kSTYLE> styles;
    for (const auto& style : engine::kMEMBERS_OF<kSTYLE>) styles.emplace(style.name, style.value);

    commandLine.add_option(
        "--seeds", options.seeds,
        "Default: 1 to 5, 1 to 20 for a maxed party, and 1 to 8 for a sweep, of which the first four "
        "play every stage and the others the last");
    commandLine.add_option("--styles", options.styles, "Default: all")->transform(CLI::CheckedTransformer(styles));
    commandLine.add_option("--jobs", options.jobs, "Campaigns at once (default: one to a core)")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--patience", options.plan.patience, "Lost runs in a row before giving up")
        ->capture_default_str();
    commandLine.add_option("--records", options.recordFolder,
                           "A folder for the player's record as each stage is reached");
    commandLine.add_option("--from", options.firstStage,
                           "Begin at this stage, from those records (a maxed party needs none)");
    commandLine.add_option("--to", options.plan.lastStage, "Stop when this stage has fallen");
    commandLine.add_option("--levels", options.sweptLevels, "The heroes' levels of the sweep")->capture_default_str();
    commandLine.add_flag("--verbose", options.isVerbose, "Print a line for each run");
    // Runs once everything is parsed, as the rule spans three options. `--from 5` alone is
    // refused, because the default styles include campaigns; with `--styles Maxed` it passes.
    commandLine.callback([&options] {
        const bool isCampaign = std::ranges::any_of(options.styles, [](kSTYLE style) { return !IsVeteran(style); });
        if (options.firstStage > 1 && isCampaign && options.recordFolder.empty()) {
            throw CLI::ValidationError("--from", "needs --records, but for a maxed party or a sweep");
        }
    });
}

std::vector<std::uint64_t> ListSeeds(const Options& options, kSTYLE style) {
    // Seeds given by hand apply to every style alike.
    if (!options.seeds.empty()) return options.seeds;
    std::vector<std::uint64_t> seeds(style == kSTYLE::Maxed ? 20 : style == kSTYLE::Sweep ? 8 : 5);
    std::iota(seeds.begin(), seeds.end(), 1);
    return seeds;
}

/// One campaign, or one party's stages, with one seed.
struct Job {
    Diary diary;
    Party party;
    bool isLastStageOnly = false;
};

std::vector<Job> ListJobs(const Options& options) {
    std::vector<Job> jobs;
    for (const kSTYLE style : options.styles) {
        // Styles other than Sweep get a single default party, so that the loop below runs once for
        // each of their seeds.
        const std::vector<Party> parties =
            style == kSTYLE::Sweep ? ListSweptParties(options.sweptLevels) : std::vector<Party>{{}};
        for (const Party& party : parties) {
            for (std::size_t i = 0; const std::uint64_t seed : ListSeeds(options, style)) {
                const bool isSwept = style == kSTYLE::Sweep;
                // The failure is filled in beforehand. It stands unless the child process lives
                // long enough to write a diary of its own.
                Diary diary{seed, style, isSwept ? party.Name() : "", {}, {}, "the game crashed"};
                // Goes by the seed's place in the list, not its value: of the default 1 to 8,
                // seeds 5 to 8 play only the last stage, while `--seeds 7 9` plays every stage
                // with both.
                jobs.push_back({std::move(diary), party, isSwept && i++ >= kSWEEP_SEEDS_OF_EVERY_STAGE});
            }
        }
    }
    return jobs;
}

Diary PlayCampaign(const Options& options, const Job& job) {
    const auto [seed, style] = std::pair(job.diary.seed, job.diary.style);
    const std::string name = fmt::format("{}-{}", engine::EnumName(style), seed) +
                             (job.diary.party.empty() ? "" : fmt::format(" ({})", job.diary.party));
    // Seed 3 of Thorough at stage 7 gives `Thorough-3-7.json`. Reading and writing share this
    // name, so a later call finds the records only with the same style and seed.
    const auto recordPath = [&](int stage) { return fmt::format("{}/{}-{}.json", options.recordFolder, name, stage); };

    const engine::TempFolder dataFolder;
    playtest::Launch launch;
    launch.dataFolder = dataFolder.Path();
    launch.seed = seed;
    launch.date = kFIRST_DATE;
    if (IsVeteran(style)) {
        // MakePlayer is called with a game running at its title screen. This driver ends with the
        // block, before the one that plays is started, since a process holds one game at a time.
        playtest::Driver tables;
        tables.Start(launch);
        tables.Until("UITitle.OnTouchToStart");
        launch.player = MakePlayer(job.party);
    } else if (options.firstStage > 1) {
        launch.player = game::ReadJsonObject(recordPath(options.firstStage));
    }

    Plan plan = options.plan;
    plan.style = style;
    plan.firstStage = options.firstStage;
    plan.isLastStageOnly = job.isLastStageOnly;
    plan.onRun = [&](const RunEntry& run) {
        if (options.isVerbose) fmt::print(stderr, "{}: {}\n", name, Describe(run));
        // Winning stage 6 writes the record for stage 7, the one that `--from 7` reads. Veterans
        // leave none, as their record is made anew.
        if (run.isWon && !options.recordFolder.empty() && !IsVeteran(style)) {
            std::ofstream(recordPath(run.stage + 1)) << playtest::PlayerRecord().Dump();
        }
    };

    playtest::Driver driver;
    driver.Start(launch);
    Diary diary = Play(driver, plan);
    // Play returns a diary of its own, so the job's seed and party are put on it here.
    diary.seed = seed;
    diary.party = job.diary.party;
    return diary;
}

/// A process holds one game at a time, so each campaign gets a process of its own, and leaves its diary in a file.
std::vector<Diary> PlayAll(const Options& options) {
    const std::vector<Job> jobs = ListJobs(options);
    std::vector<Diary> diaries;
    for (const Job& job : jobs) diaries.push_back(job.diary);

    const engine::TempFolder folder;
    const auto diaryPath = [&](std::size_t i) { return folder.Path(std::to_string(i)); };
    for (std::size_t i = 0; i < diaries.size(); ++i) {
        // With 4 jobs, the first four start at once and the fifth waits until any one of them has
        // ended.
        if (i >= options.jobs) wait(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child > 0) continue;

        try {
            // This changes only the child's copy of the list; the parent sees nothing of it but
            // the file written below. If PlayCampaign throws, the assignment never happens, and
            // the entry keeps its seed, style and party.
            diaries[i] = PlayCampaign(options, jobs[i]);
        } catch (const std::runtime_error& error) {
            diaries[i].failure = error.what();
        }
        // The stream is a temporary, so the file is flushed and closed before the process exits.
        std::ofstream(diaryPath(i)) << engine::ToJson(diaries[i]).Dump();
        std::exit(EXIT_SUCCESS);  // without unwinding: the folder is the parent's to remove
    }
    while (wait(nullptr) > 0) continue;

    for (std::size_t i = 0; i < diaries.size(); ++i) {
        // A child that died early has left no file, and its entry still says that the game
        // crashed. This runs after all children have ended, so no file is read half written.
        if (std::filesystem::exists(diaryPath(i))) engine::FromJson(game::ReadJsonObject(diaryPath(i)), diaries[i]);
    }
    return diaries;
}

}  // namespace
}  // namespace campaign

int main(int argc, char** argv) try {
    campaign::Options options;
    CLI::App commandLine("Plays whole campaigns of Five Banners, and judges them. See docs/campaign.md.", "campaign");
    Declare(commandLine, options);
    // A status means that there is nothing to play, and the program ends with it.
    if (const auto status = game::Parse(commandLine, argc, argv)) return *status;
    if (!options.recordFolder.empty()) std::filesystem::create_directories(options.recordFolder);

    const std::vector<campaign::Diary> diaries = PlayAll(options);
    fmt::print("{}\n", Tabulate(diaries));

    const std::vector<campaign::Verdict> verdicts = Judge(diaries);
    for (const auto& [promise, figure, holds] : verdicts) {
        fmt::print("{}  {}: {}\n", holds ? "holds" : "FAILS", promise, figure);
    }
    // One broken promise is enough to fail the whole call, so a script can go by the exit status.
    return std::ranges::all_of(verdicts, &campaign::Verdict::holds) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "campaign: error: {}\n", error.what());
    return EXIT_FAILURE;
}
