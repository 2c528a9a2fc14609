#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace campaign {

/// How a campaign is played. The last two each leave out half of the game, and must not get through.
enum class kSTYLE { Thorough, NeverCasts, NeverUpgrades };
BOOST_DESCRIBE_ENUM(kSTYLE, Thorough, NeverCasts, NeverUpgrades)

struct WaveEntry {
    float seconds = 0;      // of fighting
    float longestLull = 0;  // seconds in which no unit lost health
    float health = 0;       // the heroes' at the end, as a share of their full health
    bool hasBoss = false;
    bool isWon = false;
};
BOOST_DESCRIBE_STRUCT(WaveEntry, (), (seconds, longestLull, health, hasBoss, isWon))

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
    std::vector<RunEntry> runs;
    std::vector<std::string> warnings;
    /// Why the player could not go on; empty if it could.
    std::string failure;
};
BOOST_DESCRIBE_STRUCT(Diary, (), (seed, style, runs, warnings, failure))

}  // namespace campaign
