#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

/// What an engine is started with. None of it changes while the game runs.
struct Environment {
    static const Environment& Get();

    /// The player's files. Without one the engine makes a folder that goes when it does.
    std::string dataFolder;
    /// Folders that the bake wrote, each with resources/ and shipped/. The first that has a file wins.
    std::vector<std::string> assetFolders;
    /// Addresses and ids of the outside services.
    Json settings;
    /// The device's screen in pixels.
    Vec2 screenSize{720, 1280};
    std::uint64_t seed = 1;
    /// No window and, unless `wantsAudio`, no audio device.
    bool isHeadless = true;
    /// An audio device even without a window, for a test that listens to the game.
    bool wantsAudio = false;
    /// When set, the date starts here and moves only with the frames.
    std::optional<std::int64_t> steppedDate;
};

}  // namespace engine
