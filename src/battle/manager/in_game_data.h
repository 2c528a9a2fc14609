#pragma once

#include <boost/describe/class.hpp>

#include "data/records/skill_records.h"
#include "data/records/user_data.h"
#include "data/rows.h"

namespace game {

/// How much one hero's cooldowns are cut for the rest of the run.
struct InGameSkillBoostData {
    int INDEX = 0;  // the hero
    int RATE = 0;   // percent
};
BOOST_DESCRIBE_STRUCT(InGameSkillBoostData, (), (INDEX, RATE))

/// An ability that the player picked.
struct InGameAbilityData {
    int TARGET = 0;  // the hero who got it; 0 for all
    AbilityData::kTARGET EXPOSURE_TARGET{};
    AbilityData::kABILITY INDEX{};
};
BOOST_DESCRIBE_STRUCT(InGameAbilityData, (), (TARGET, EXPOSURE_TARGET, INDEX))

/// An item won in the run. It is banked at the end even if it has not dropped yet.
struct InGameDropItemData {
    int ITEM_CODE = 0;
    int QTY = 0;
    int KILL_POINT = 0;  // enemy deaths until it drops
};
BOOST_DESCRIBE_STRUCT(InGameDropItemData, (), (ITEM_CODE, QTY, KILL_POINT))

/// The run record: one attempt at a stage. It lives in memory only, until the result screen banks it.
struct InGameData {
    int STAGE_NO = 0;
    int WAVE_NO = 0;
    int GOLD = 0;
    int AVAILABLE_GOLD = 0;  // what this wave's enemies still have to drop
    int PIECE = 0;
    int AVAILABLE_PIECE = 0;
    bool RETRY = false;  // the run's one revive is spent
    Rows<InGameSkillBoostData> SKILL_BOOST;
    Rows<InGameAbilityData> ABILITY;
    Rows<InGameDropItemData> ITEM;
    Rows<UserQuestKillData> KILL;
};
BOOST_DESCRIBE_STRUCT(InGameData, (),
                      (STAGE_NO, WAVE_NO, GOLD, AVAILABLE_GOLD, PIECE, AVAILABLE_PIECE, RETRY, SKILL_BOOST, ABILITY,
                       ITEM, KILL))

}  // namespace game
