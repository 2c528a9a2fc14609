#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace game {

/// The range of each side that --size takes.
inline constexpr int kSHORTEST_SIDE = 180, kLONGEST_SIDE = 8192;

/// What the command line says, to the game and to playtest alike.
struct Options {
    /// Declares --version, --data-dir, --settings and --size. Parsing the command line then fills in the fields.
    void AddTo(CLI::App& commandLine);

    /// Empty for the player's usual one.
    std::string dataFolder;
    /// Keys that override those of the shipped settings.
    engine::Json settings;
    std::optional<engine::Vec2> size;
};

/// The exit status if the program is done already, after the help, the version or one line about a mistake.
std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv);

/// Throws std::runtime_error, with a message for whoever named the file, unless it holds a JSON object.
engine::Json ReadJsonObject(const std::string& path);

}  // namespace game
