#pragma once

#include <span>

#include "playtest/driver.h"
#include "proof/harness/dice.h"

namespace proof {

/// One of the things that the game takes in from outside.
struct InputKind {
    const char* name;
    /// Spoils one, and hands it to its reader within a game that stands at the title.
    void (*read)(Dice& dice);
    /// Spoils one, and has a launch start with it. Its `extraAssets` name an empty folder.
    void (*plant)(playtest::Launch& launch, Dice& dice);
    /// Of a trial's inputs, how many are played, and for how long.
    int played;
    float seconds;
    /// Whether the game may rightly refuse to go on with it.
    bool mayBarTheWay;
};

std::span<const InputKind> InputKinds();

}  // namespace proof
