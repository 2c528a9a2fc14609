#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/core/json.h"
#include "playtest/driver.h"
#include "proof/harness/dice.h"

namespace proof {

enum class kPROGRESS { New, Middle, Late };
BOOST_DESCRIBE_ENUM(kPROGRESS, New, Middle, Late)

/// The record of a player who has come that far, with his own heroes, relics and purse. A new player has none.
engine::Json MakePlayer(kPROGRESS progress, Dice& dice);

/// A start in `dataFolder`, on any of the three shapes of screen, in either language, at any time of day.
playtest::Launch MakeLaunch(const std::string& dataFolder, Dice& dice);

/// Whether two records hold the same winnings. The rest may change without a transaction.
bool HaveSameProgress(const engine::Json& record, const engine::Json& other);

}  // namespace proof
