#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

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
    /// For a veteran who plays only the last of those stages.
    bool isLastStageOnly = false;
    /// It gives up when one stage has withstood so many runs.
    int patience = 40;
    /// Hears of each run, after the visit to the lobby that follows it.
    std::function<void(const RunEntry&)> onRun = [](const RunEntry&) {};
};

/// Plays a game that has just been started, from its title. It acts through touches and the back key alone, and knows
/// only what a screen or the player's record would tell anyone. A maxed party plays each stage once, and needs the
/// record below.
Diary Play(playtest::Driver& driver, const Plan& plan);

/// What a player who has all stages behind it has made of its party. The allies are those that a player wins first.
struct Party {
    enum class kALLIES { None, FirstTwo, All };

    int level = 0;  // of every hero; 0 for the highest
    bool spendsPoints = true;
    bool wearsRelics = true;  // every relic at its highest level
    kALLIES allies =
        kALLIES::All;  // the first two at the first step of their hunts, or all at the last; and the dragon

    /// Such as "level 250, points, relics, allies".
    std::string Name() const;
};

/// Who keeps playing: every hero from level 100 up, with the skill points of those levels spent or not, relics worn or
/// not, the dragon and the first two allies or none.
std::vector<Party> ListSweptParties(const std::vector<int>& levels);

/// The record of such a player, made from the tables of the game that is running, for the next one. The maxed party
/// is the default one: every hero at the highest level with the skill points that the levels earned, every relic at
/// its highest, the dragon, and every ally at its last step.
engine::Json MakePlayer(const Party& party = {});

}  // namespace campaign
