#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/records/item_records.h"

namespace game {

/// One step of a hunt.
struct QuestMainKillData {
    int COUNT = 0;
};
BOOST_DESCRIBE_STRUCT(QuestMainKillData, (), (COUNT))

/// A row of QUEST_MAIN: the hunt for one kind of enemy. Its first step wins that enemy as an ally.
struct QuestMainData {
    int ENEMY_INDEX = 0;
    std::vector<QuestMainKillData> KILL_COUNT;
};
BOOST_DESCRIBE_STRUCT(QuestMainData, (), (ENEMY_INDEX, KILL_COUNT))

/// A row of QUEST_SUB: a reward for kills of any kind, over all runs.
struct QuestSubData {
    int LEVEL = 0;  // claimed in this order, from 1
    int TOTAL_KILL_COUNT = 0;
    ItemData REWARD;
};
BOOST_DESCRIBE_STRUCT(QuestSubData, (), (LEVEL, TOTAL_KILL_COUNT, REWARD))

/// A row of ACHIEVEMENT: the game services' ids for one kACHIEVEMENT.
struct AchievementData {
    int INDEX = 0;
    std::string AOS_ID;
    std::string IOS_ID;
};
BOOST_DESCRIBE_STRUCT(AchievementData, (), (INDEX, AOS_ID, IOS_ID))

}  // namespace game
