/*
 * Reads the command line into a Launch, starts a Driver with it and runs commands from a file or
 * from standard input. The exit status tells whether the script got through.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/temp_folder.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

int main(int argc, char** argv) try {
    playtest::Launch launch;
    std::string scriptPath;

    CLI::App commandLine("Plays Five Banners without a window, one command a line. See docs/playtest.md.", "playtest");
    launch.AddTo(commandLine);
    // get_option throws for an unknown name, so AddTo must have added both options before.
    commandLine.get_option("--data-dir")->description("The player's files (default: a fresh, temporary folder)");
    commandLine.get_option("--size")->description(
        fmt::format("The screen in pixels, each side from {} to {} (default: 720x1280); one that is not taller than "
                    "wide gives a portrait screen of its height",
                    game::kSHORTEST_SIDE, game::kLONGEST_SIDE));
    commandLine.add_option("--seed", launch.seed, "Of the game's random numbers (default: 1)")->type_name("N");
    commandLine
        .add_option_function<std::string>(
            "--player", [&](const std::string& path) { launch.player = game::ReadJsonObject(path); },
            "A player record, as plain JSON, to store before the start")
        ->type_name("FILE");
    commandLine.add_option("SCRIPT", scriptPath, "The commands (default: standard input)")->check(CLI::ExistingFile);
    if (const auto status = game::Parse(commandLine, argc, argv)) return *status;

    // A script must never play on, or overwrite, the developer's own progress by accident.
    std::optional<engine::TempFolder> scratch;
    if (launch.dataFolder.empty()) launch.dataFolder = scratch.emplace().Path();

    playtest::Driver driver;
    driver.Start(launch);
    // Typed commands go on after a failure, while a script file stops at its first one.
    // RunScript's true is negated because an exit status of 0 means success.
    if (scriptPath.empty()) return !RunScript(driver, std::cin, std::cout, false);

    std::ifstream script(scriptPath);
    if (!script) throw std::runtime_error("cannot read " + scriptPath);
    return !RunScript(driver, script, std::cout, true);
} catch (const std::runtime_error& error) {
    // Failures from the start of the game land here too; those of single commands have already
    // become answers.
    std::cerr << "playtest: error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
