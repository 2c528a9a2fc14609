#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/temp_folder.h"
#include "playtest/driver.h"

/// The most crowded side that a player can field: five heroes at the highest level with every skill, buff and talent,
/// a pet for each, every ally and the dragon. Skills cast themselves, and every wave is a fight that the heroes win.
class LateParty {
public:
    /// Is handed each frame of a fight, with its wave's number, and must run it.
    using FrameRunner = std::function<void(int wave, const engine::Action& frame)>;

    /// Starts a game in a new data folder, and stops at the title's button.
    LateParty();

    void EnterLobby();
    int StageCount() const;
    /// From the lobby to the lobby. The same stage always plays out the same way.
    void PlayStage(int stage, const FrameRunner& run = {});

private:
    void StepBetweenWaves();

    engine::TempFolder m_Folder;
    playtest::Driver m_Driver;
};
