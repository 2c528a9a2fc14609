#pragma once

#include <string_view>

#include "app/options.h"
#include "engine/engine.h"

namespace game {

/// One game from its start to its end: the engine, and through it the scene and every singleton. A window runs its
/// frames, or playtest does.
class App {
public:
    static constexpr std::string_view kMAIN_SCENE = "Prefabs/Scene/Main";

    /// The shipped assets and settings under the options, for a game without a window.
    static engine::Environment MakeEnvironment(const Options& options);

    /// Throws std::runtime_error, with a message for the player, when the data folder cannot be had: the engine's
    /// Preferences::FolderInUse when another game holds it.
    explicit App(engine::Environment environment);

    /// What a second start on a held folder tells the player where they look, in the player's language, without
    /// touching that folder. It runs an engine of its own, so none may be running.
    static std::string HeldFolderMessage(const engine::Environment& held);

    /// Sets up the first scene, which does the rest.
    void Start(std::string_view scene = kMAIN_SCENE);

    engine::Engine& GetEngine() { return m_Engine; }

private:
    engine::Engine m_Engine;
};

}  // namespace game
