#pragma once

#include <boost/describe/enum.hpp>

// What the registry needs to know of units, without their classes. BaseUnit names these as its own.
namespace game {

enum class kUNIT_STATE {
    None,      // in its pool
    Idle,      // standing
    Ready,     // placed, and waiting for the wave to start
    Search,    // looks for a target at its next step
    ReSearch,  // found none, and looks again now and then
    Move,      // walking one cell toward its target
    Escape,    // walking the whole of its path
    Attack,
    Dead,
    Revive,  // walking back in
    Clear,   // walking out through the door
    Groggy,  // stunned
    Freeze,
    EndMove  // walking to a point, to stand there
};
BOOST_DESCRIBE_ENUM(kUNIT_STATE, None, Idle, Ready, Search, ReSearch, Move, Escape, Attack, Dead, Revive, Clear, Groggy,
                    Freeze, EndMove)

/// The Evil are former enemies who fight for the player.
enum class kUNIT_TYPE { None, Hero, HeroSummon, HeroPet, Enemy, Evil, EvilDragon };
BOOST_DESCRIBE_ENUM(kUNIT_TYPE, None, Hero, HeroSummon, HeroPet, Enemy, Evil, EvilDragon)

}  // namespace game
