/*
 * Turns the command line into Options and reports what is wrong with it. AddTo ties each option to
 * a field or a callback, and Parse runs them and decides whether the program goes on. The
 * callbacks throw plain runtime errors, which Parse prints in the same way as the library's own.
 */
#include "app/options.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/files.h"

namespace game {
namespace {

constexpr int kUSAGE_ERROR = 2;

engine::Vec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char surplus = 0;
    // The last %c is there to fail: 720x1280 fills two fields, 720x1280p fills three and is
    // refused. Five digits at most keep the numbers from overflowing, and a sixth lands in %c as
    // well.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) != 2 ||
        std::min(width, height) < kSHORTEST_SIDE || std::max(width, height) > kLONGEST_SIDE) {
        throw std::runtime_error(fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}, not \"{}\"",
                                             kSHORTEST_SIDE, kLONGEST_SIDE, text));
    }
    return {width, height};
}

}  // namespace

// The library keeps references to this object, so it must stay in place until the parsing is done.
void Options::AddTo(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", "Five Banners " GAME_VERSION, "Print the version and exit");
    commandLine.add_option("--data-dir", dataFolder, "The player's files (default: $XDG_DATA_HOME/five-banners)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--settings", [this](const std::string& path) { settings = ReadJsonObject(path); },
            "JSON whose keys override the shipped settings")
        ->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); },
            fmt::format("The window in pixels, each side from {} to {}, such as 720x1280. One larger than the "
                        "desktop is shown scaled down to fit, and one that is not taller than wide shows the portrait "
                        "screen between bars",
                        kSHORTEST_SIDE, kLONGEST_SIDE))
        ->type_name("WxH");
}

std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version arrive as exceptions too. They derive from std::runtime_error, so this
        // handler must come before the one for mistakes.
        return commandLine.exit(request);
    } catch (const std::runtime_error& mistake) {
        fmt::print(stderr, "{}: error: {}\n", commandLine.get_name(), mistake.what());
        return kUSAGE_ERROR;
    }
}

engine::Json ReadJsonObject(const std::string& path) {
    const auto text = engine::ReadFile(path);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", path));
    auto json = engine::Json::Parse(*text);
    if (!json || !json->IsObject()) throw std::runtime_error(fmt::format("{} does not hold a JSON object", path));
    // What is returned is the content of a local, not the local itself, so it would be copied
    // without the move.
    return std::move(*json);
}

}  // namespace game
