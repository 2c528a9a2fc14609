#pragma once

#include <functional>
#include <limits>

#include "campaign/diary.h"

namespace playtest {
class Driver;
}

namespace campaign {

/// What a player sets out to do.
struct Plan {
    kSTYLE style = kSTYLE::Thorough;
    /// It stops when this stage has fallen, or the game's last.
    int lastStage = std::numeric_limits<int>::max();
    /// It gives up when one stage has withstood so many runs.
    int patience = 40;
    /// Hears of each run, after the visit to the lobby that follows it.
    std::function<void(const RunEntry&)> onRun = [](const RunEntry&) {};
};

/// Plays a game that has just been started, from its title. It acts through touches and the back key alone, and knows
/// only what a screen or the player's record would tell anyone.
Diary Play(playtest::Driver& driver, const Plan& plan);

}  // namespace campaign
