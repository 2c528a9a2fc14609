#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "data/records/unit_records.h"

namespace game {

/// Names a formation: the ENEMY_POSITION rows of this PATTERN_TYPE. Formations are numbered from 1.
struct PatternTypeData {
    int TYPE = 0;
};
BOOST_DESCRIBE_STRUCT(PatternTypeData, (), (TYPE))

/// A chest that a wave may drop.
struct InGameDropChestData {
    int CHEST_GRADE = 0;  // the chest's item code
    int CHEST_PROB = 0;   // percent
};
BOOST_DESCRIBE_STRUCT(InGameDropChestData, (), (CHEST_GRADE, CHEST_PROB))

/// A row of PATTERN_INFO: one wave of one stage.
struct PatternInfoData {
    /// What may come after a wave.
    enum class kCONTENT { Bonus, Dealer };

    int STAGE = 0;
    int WAVE = 0;
    int AD_REVIVE_PROB = 0;                // percent
    std::vector<PatternTypeData> PATTERN;  // one of them is drawn
    int GOLD = 0;                          // what the wave's enemies drop between them
    int PIECE = 0;
    int DROP_RELIC_PROB = 0;  // percent
    std::vector<InGameDropChestData> DROP_CHEST_PROB;
    bool ABILITY = false;
    bool BONUS = false;
    bool DEALER = false;
};
BOOST_DESCRIBE_STRUCT(PatternInfoData, (),
                      (STAGE, WAVE, AD_REVIVE_PROB, PATTERN, GOLD, PIECE, DROP_RELIC_PROB, DROP_CHEST_PROB, ABILITY,
                       BONUS, DEALER))

/// A row of ENEMY_POSITION: one enemy of one formation.
struct EnemyPositionData {
    int PATTERN_TYPE = 0;
    MatrixData MATRIX;  // counted from 1
    int ENEMY_INDEX = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyPositionData, (), (PATTERN_TYPE, MATRIX, ENEMY_INDEX))

// The records below are part of the table format, but no rule reads them.

struct RewardData {
    int ITEM_CODE = 0;
    int QTY = 0;
    int PROB = 0;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (ITEM_CODE, QTY, PROB))

/// A row of ENEMY_DROP_ITEM.
struct EnemyDropItemData {
    int INDEX = 0;
    std::vector<RewardData> REWARD;
};
BOOST_DESCRIBE_STRUCT(EnemyDropItemData, (), (INDEX, REWARD))

struct DropItemProbData {
    int CHEST = 0;
};

/// A row of STAGE_VALUE.
struct StageValueData {
    int INDEX = 0;
    int VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(StageValueData, (), (INDEX, VALUE))

/// A row of VALUE.
struct ValueData {
    int INDEX = 0;
    int VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(ValueData, (), (INDEX, VALUE))

}  // namespace game
