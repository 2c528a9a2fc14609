/*
 * Runs the trials of a series, each in a child process, at most schedule.jobs at a time. Run
 * starts children until the places are full, listens to them, and concludes and removes those that
 * have ended, which makes room for the next. Their counts add up in one tally.
 */
#include "proof/harness/series.h"

#include <list>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "proof/harness/child.h"

namespace proof {
namespace {

struct Trial {
    Trial(const Series& series, std::uint64_t seed) : seed(seed), child([&] { series.trial(seed); }) {}

    std::uint64_t seed;
    Child child;
};

/// Adds what the trial counted to `tally`, and says whether it passed.
bool Conclude(const Trial& trial, const Series& series, const Schedule& schedule, Tally& tally) {
    const Diary diary = Diary::Read(trial.child.Output());
    for (const auto& [what, amount] : diary.tally) tally[what] += amount;

    const std::string mishap = trial.child.Mishap();
    if (mishap.empty()) return true;
    fmt::print("{}{} {} {}. To see it again: {}/proof {} --seed {} --trials 1\n\n", diary.Ending(schedule.diaryLines),
               series.name, trial.seed, mishap, engine::ProgramFolder(), series.name, trial.seed);
    std::fflush(stdout);
    return false;
}

}  // namespace

bool Run(const Series& series, const Schedule& schedule) {
    // A Child can be neither copied nor moved, hence a list, which leaves its elements where they
    // are.
    std::list<Trial> running;
    Tally tally;
    int started = 0, failed = 0;
    while (started < schedule.trials || !running.empty()) {
        while (started < schedule.trials && std::ssize(running) < schedule.jobs) {
            // From a first seed of 5, three trials get 5, 6 and 7.
            running.emplace_back(series, schedule.firstSeed + started++);
        }

        // Built anew each round, for remove_if destroys trials. jobs must be at least 1: with no
        // child to listen to, Listen would not return.
        std::vector<Child*> children;
        for (Trial& trial : running) children.push_back(&trial.child);
        Child::Listen(children);

        running.remove_if([&](const Trial& trial) {
            if (trial.child.HasEnded() && !Conclude(trial, series, schedule, tally)) ++failed;
            return trial.child.HasEnded();
        });
    }

    if (series.report) {
        series.report(tally);
    } else {
        for (const auto& [what, amount] : tally) fmt::print("{:>9} {}\n", amount, what);
    }
    fmt::print("{}: {} of {} trials passed\n", series.name, started - failed, started);
    return failed == 0;
}

}  // namespace proof
