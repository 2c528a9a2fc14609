/*
 * Reads which series to run and how, and hands both to Run. Once the trials have run, the process
 * succeeds if all of them passed; a runtime_error on the way is printed and counts as failure.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "proof/checks.h"

/// Short traces of allocations, and memory that is kept once it is had, make a sanitized trial much cheaper.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=8:allocator_release_to_os_interval_ms=-1:quarantine_size_mb=96";
}

int main(int argc, char** argv) try {
    using namespace proof;
    const Series* chosen = nullptr;
    Schedule schedule;
    std::optional<int> trials;

    CLI::App commandLine("Tries to break Five Banners. See docs/proof.md.", "proof");
    // With fallthrough the options can stand after the subcommand too, as in the command that a
    // failed trial prints.
    commandLine.require_subcommand(1)->fallthrough();
    for (const Series* series : {&kMONKEY, &kKILLS, &kDISKS, &kMUTATIONS}) {
        // series is captured by value, because the loop variable is gone when the callback runs.
        commandLine.add_subcommand(series->name, series->description)->callback([&, series] { chosen = series; });
    }
    commandLine.add_option("--seed", schedule.firstSeed, "Of the first trial; the others count on (default: 1)");
    commandLine.add_option("--trials", trials, "How many (default: the whole check)")->check(CLI::PositiveNumber);
    commandLine.add_option("--jobs", schedule.jobs, "Trials at a time (default: 1)")->check(CLI::PositiveNumber);
    commandLine.add_option("--lines", schedule.diaryLines, "To show of the diary of a failed trial (default: 60)");
    if (const auto status = game::Parse(commandLine, argc, argv)) return *status;

    // Without --trials the number depends on the series, which is known only after parsing.
    schedule.trials = trials.value_or(chosen->trials);
    return Run(*chosen, schedule) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    std::cerr << "proof: error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
