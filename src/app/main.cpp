/*
 * Runs the game in a window: the options make the environment, the window completes it with its
 * real size, and the app built from both is run until the window is done. Mistakes on the command
 * line end in Parse, and later errors are logged and give a failing status.
 */
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "engine/window/desktop.h"
#include "engine/window/window.h"

int main(int argc, char** argv) try {
    game::Options options;
    CLI::App commandLine("Five Banners, an auto-battler. The mouse is your finger and Esc is the back key.",
                         "five-banners");
    options.AddTo(commandLine);
    if (const auto status = game::Parse(commandLine, argc, argv)) return *status;

    engine::Environment environment = game::App::MakeEnvironment(options);
    engine::Window window("Five Banners", options.size);
    environment.screenSize = window.DeviceSize();
    environment.seed = std::random_device()();
    environment.isHeadless = false;

    // Optional, so that it can be built inside the try and live on after it. Declared after the
    // window, it is destroyed before it.
    std::optional<game::App> app;
    try {
        app.emplace(std::move(environment));
    } catch (const engine::Preferences::FolderInUse& error) {
        // Started from the desktop's menu, a game has no standard error that anybody reads. The running one is left
        // alone.
        engine::Log::Error(error.what());
        // The environment is made anew, because the first was moved into the attempt that failed.
        engine::Desktop::Alert("Five Banners", game::App::HeldFolderMessage(game::App::MakeEnvironment(options)));
        return EXIT_FAILURE;
    }
    app->Start();
    window.Run(app->GetEngine());
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    engine::Log::Error(error.what());
    return EXIT_FAILURE;
}
