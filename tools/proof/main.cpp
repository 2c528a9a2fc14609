#include <iostream>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "proof/checks.h"

int main(int argc, char** argv) try {
    using namespace proof;
    const Series* chosen = nullptr;
    Schedule schedule;
    std::optional<int> trials;

    CLI::App commandLine("Tries to break Five Banners. See docs/proof.md.", "proof");
    commandLine.require_subcommand(1)->fallthrough();
    for (const Series* series : {&kMONKEY, &kKILLS, &kDISKS, &kMUTATIONS}) {
        commandLine.add_subcommand(series->name, series->description)->callback([&, series] { chosen = series; });
    }
    commandLine.add_option("--seed", schedule.firstSeed, "Of the first trial; the others count on (default: 1)");
    commandLine.add_option("--trials", trials, "How many (default: the whole check)")->check(CLI::PositiveNumber);
    commandLine.add_option("--jobs", schedule.jobs, "Trials at a time (default: 1)")->check(CLI::PositiveNumber);
    commandLine.add_option("--lines", schedule.diaryLines, "To show of the diary of a failed trial (default: 60)");
    if (const auto status = game::Parse(commandLine, argc, argv)) return *status;

    schedule.trials = trials.value_or(chosen->trials);
    return Run(*chosen, schedule) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    std::cerr << "proof: error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
