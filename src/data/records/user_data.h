#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "data/records/item_records.h"
#include "data/rows.h"

// Field names and their order are the stored form of a player's progress: change neither.
// Times are milliseconds since 1970 UTC, with 0 for never.

namespace game {

struct UserHeroData {
    int INDEX = 0;
    int LEVEL = 1;
    int SP = 0;  // unspent skill points
};
BOOST_DESCRIBE_STRUCT(UserHeroData, (), (INDEX, LEVEL, SP))

/// The relic that a hero wears; 0 for none.
struct UserEquipData {
    int HERO_INDEX = 0;
    int ITEM_CODE = 0;
};
BOOST_DESCRIBE_STRUCT(UserEquipData, (), (HERO_INDEX, ITEM_CODE))

/// The level of one skill, buff or talent.
struct UserSkillLevelData {
    int INDEX = 0;
    int LEVEL = 1;
};
BOOST_DESCRIBE_STRUCT(UserSkillLevelData, (), (INDEX, LEVEL))

/// The skills, or the buffs, that one hero has upgraded.
struct UserSkillData {
    int HERO_INDEX = 0;
    Rows<UserSkillLevelData> LEVEL;
};
BOOST_DESCRIBE_STRUCT(UserSkillData, (), (HERO_INDEX, LEVEL))

struct UserRelicData {
    int ITEM_CODE = 0;
    int LEVEL = 1;
};
BOOST_DESCRIBE_STRUCT(UserRelicData, (), (ITEM_CODE, LEVEL))

/// A receipt. One for the game's own currencies has no transaction id.
struct IAPData {
    std::string PID;
    std::int64_t DT = 0;
    std::string TRANSACTION_ID;
};
BOOST_DESCRIBE_STRUCT(IAPData, (), (PID, DT, TRANSACTION_ID))

/// Kills of one kind of enemy, and how many steps of its hunt were claimed.
struct UserQuestKillData {
    int ENEMY_INDEX = 0;
    std::int64_t KILL_COUNT = 0;
    int OBTAIN_LEVEL = 0;
};
BOOST_DESCRIBE_STRUCT(UserQuestKillData, (), (ENEMY_INDEX, KILL_COUNT, OBTAIN_LEVEL))

struct UserQuestData {
    Rows<UserQuestKillData> KILL;
    int OBTAIN_LEVEL = 0;  // the last QUEST_SUB level claimed
};
BOOST_DESCRIBE_STRUCT(UserQuestData, (), (KILL, OBTAIN_LEVEL))

/// The player record: everything that one player has won, stored whole after every transaction.
struct UserData {
    std::string UUID;  // the save key; a record that names another is someone else's
    std::string ADID;  // the advertising id that the server last accepted
    std::string IDFA;
    std::int64_t DT = 0;
    int STAGE_NO = 0;       // the highest stage unlocked
    int BEST_WAVE_NO = 0;   // on that stage
    int BEST_WAVE_QTY = 0;  // runs finished on what was then the highest stage; never reset
    Rows<UserHeroData> HERO;
    Rows<UserEquipData> EQUIP;
    Rows<UserSkillData> SKILL;
    Rows<UserSkillData> BUFF;
    Rows<UserSkillLevelData> TALENT;
    Rows<ItemData> ITEM;
    Rows<UserRelicData> RELIC;
    bool IS_REVIEW = false;
    std::int64_t FREE_UNIQUE_BOX_OPEN_DT = 0;
    std::int64_t FREE_LEGEND_BOX_OPEN_DT = 0;
    bool TUTORIAL = false;
    Rows<IAPData> PURCHASE;
    int VERSION = 0;
    UserQuestData QUEST;
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (UUID, ADID, IDFA, DT, STAGE_NO, BEST_WAVE_NO, BEST_WAVE_QTY, HERO, EQUIP, SKILL, BUFF, TALENT,
                       ITEM, RELIC, IS_REVIEW, FREE_UNIQUE_BOX_OPEN_DT, FREE_LEGEND_BOX_OPEN_DT, TUTORIAL, PURCHASE,
                       VERSION, QUEST))

/// The two sound switches. They belong to the device, so they are stored apart from the player record.
struct SettingData {
    bool EFFECT = true;
    bool BGM = true;
};
BOOST_DESCRIBE_STRUCT(SettingData, (), (EFFECT, BGM))

}  // namespace game
