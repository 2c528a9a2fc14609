#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace campaign {

/// How a campaign is played. NeverCasts and NeverUpgrades each leave out half of the game, and must not get through.
/// Maxed is no campaign: a party with nothing left to buy plays every stage once, casting at every charge. Sweep plays
/// likewise with the parties of players who keep playing after the last stage, from level 100 up (see Party).
enum class kSTYLE { Thorough, NeverCasts, NeverUpgrades, Maxed, Sweep };
BOOST_DESCRIBE_ENUM(kSTYLE, Thorough, NeverCasts, NeverUpgrades, Maxed, Sweep)

/// Those that play every stage once, from a record made for them, and must end every wave.
inline bool IsVeteran(kSTYLE style) {
    return style == kSTYLE::Maxed || style == kSTYLE::Sweep;
}

/// Seconds of one wave after which a player gives the run up. A maxed party must never come to that.
inline constexpr float kLONGEST_WAVE = 600;

struct WaveEntry {
    float seconds = 0;       // of fighting
    float longestLull = 0;   // seconds in which no unit lost health
    float health = 0;        // the heroes' at the end, as a share of their full health
    float longestShare = 0;  // seconds for which two living units stood on one cell
    std::string sharers;     // those two, by class
    bool hasBoss = false;
    bool isWon = false;
};
BOOST_DESCRIBE_STRUCT(WaveEntry, (), (seconds, longestLull, health, longestShare, sharers, hasBoss, isWon))

struct RunEntry {
    int stage = 0;
    bool isWon = false;
    float heroLevel = 0;   // the average at the start
    int levelsGained = 0;  // by all heroes, in the lobby afterwards
    float seconds = 0;     // with that visit to the lobby
    std::vector<WaveEntry> waves;
};
BOOST_DESCRIBE_STRUCT(RunEntry, (), (stage, isWon, heroLevel, levelsGained, seconds, waves))

/// All that is remembered of one campaign.
struct Diary {
    std::uint64_t seed = 1;
    kSTYLE style = kSTYLE::Thorough;
    std::string party;  // of a sweep, by name
    std::vector<RunEntry> runs;
    std::vector<std::string> warnings;
    /// Why the player could not go on; empty if it could.
    std::string failure;
};
BOOST_DESCRIBE_STRUCT(Diary, (), (seed, style, party, runs, warnings, failure))

}  // namespace campaign
