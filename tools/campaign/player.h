#pragma once

#include <functional>
#include <limits>

#include "campaign/diary.h"
#include "engine/core/json.h"

namespace playtest {
class Driver;
}

namespace campaign {

/// What a player sets out to do.
struct Plan {
    kSTYLE style = kSTYLE::Thorough;
    /// It stops when this stage has fallen, or the game's last. A maxed party plays from the first stage to the last.
    int firstStage = 1;
    int lastStage = std::numeric_limits<int>::max();
    /// It gives up when one stage has withstood so many runs.
    int patience = 40;
    /// Hears of each run, after the visit to the lobby that follows it.
    std::function<void(const RunEntry&)> onRun = [](const RunEntry&) {};
};

/// Plays a game that has just been started, from its title. It acts through touches and the back key alone, and knows
/// only what a screen or the player's record would tell anyone. A maxed party plays each stage once, and needs the
/// record below.
Diary Play(playtest::Driver& driver, const Plan& plan);

/// The record of a player who has all stages behind it, every hero at the highest level with the skill points that the
/// levels earned, every relic at its highest, the dragon, and every ally at its last step. It is made from the tables
/// of the game that is running, for the next one.
engine::Json MakeMaxedPlayer();

}  // namespace campaign
