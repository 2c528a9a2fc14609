#pragma once

#include "data/enumerations.h"
#include "data/template_paths.h"

/// The game's fixed values. Whatever differs from hero to hero or from wave to wave is in the tables instead.
namespace game::Constants {

/// This client's version, which the server record may call too old or under review.
inline constexpr int kVERSION_CODE = 16;
inline constexpr int kERROR_NONE = 0;
inline constexpr int kERROR_DUPLICATE_ACCES = 1000;

// Panel depths on the battlefield.
inline constexpr int kPREFAB_DEPTH_UNIT = 50;
inline constexpr int kPREFAB_DEPTH_UNIT_MAX = 200;
inline constexpr int kPREFAB_DEPTH_DROP_ITEM = 40;
inline constexpr int kPREFAB_DEPTH_DROP_ITEM_OBTAIN = 550;

// Item codes. Keys and chests are in kITEM.
inline constexpr int kITEM_GEM = 510;
inline constexpr int kITEM_BONUS_GEM = 511;  // shown apart when a chest opens, but kept as plain gems
inline constexpr int kITEM_GOLD = 520;
inline constexpr int kITEM_PIECE = 530;
inline constexpr int kITEM_AD = 590;  // owning it switches the ads off

// Relics with a rule of their own.
inline constexpr int kRELIC_SKILL_LV_1 = 1208;  // casts the wearer's first skill
inline constexpr int kRELIC_SKILL_MAX = 1305;   // casts the wearer's highest skill
inline constexpr int kRELIC_EVIL_BOSS = 1503;   // brings the dragon to every run

// SHOP rows with a rule of their own.
inline constexpr int kSHOP_UNIQUE_BOX_INDEX = 551;
inline constexpr int kSHOP_LEGEND_BOX_INDEX = 552;
inline constexpr int kSHOP_NO_ADS_INDEX = 590;
inline constexpr int kSHOP_EVIL_BOSS_INDEX = 1503;

// Battle.
inline constexpr int kVALUE_REVIVE_GEM = 30;
inline constexpr int kVALUE_RED_SKILL_SUMMON_COUNT = 3;
inline constexpr int kVALUE_RED_SKILL_SUMMON_MAX = 15;  // warriors standing at once: the grid keeps room to move
inline constexpr int kVALUE_HERO_BUFF_LESS_THAN_20_HEALTH = 20;  // hit points, not percent
inline constexpr int kVALUE_HERO_BUFF_LESS_THAN_50_HEALTH = 50;
inline constexpr int kVALUE_CRITICAL_RATE = 10;          // percent of hits
inline constexpr int kVALUE_CRITICAL_DAMAGE = 120;       // percent of the damage
inline constexpr int kVALUE_LASTING_MAGIC_DURATION = 3;  // seconds
inline constexpr int kVALUE_CLEAR_BONUS_ADS_REWARD = 2;  // times the run's gold, added for a video
inline constexpr int kVALUE_RV_SKILL_BOOST = 30;         // percent off every cooldown
inline constexpr int kVALUE_IS_SHOW_WAVE = 11;           // no interstitial before this wave of the first stage
inline constexpr int kVALUE_REVIEW_BEST_COUNT = 2;       // the run of a stage after which a review is asked for

// Lobby.
inline constexpr int kVALUE_PIECE_NEED_TO_CHANGE_TO_NORMAL_KEY_1 = 300;
inline constexpr int kVALUE_PIECE_NEED_TO_CHANGE_TO_NORMAL_KEY_10 = 2900;
inline constexpr int kVALUE_PIECE_NEED_TO_CHANGE_TO_UNIQUE_KEY_1 = 1400;
inline constexpr int kVALUE_PIECE_NEED_TO_CHANGE_TO_UNIQUE_KEY_10 = 13000;
inline constexpr int kVALUE_PIECE_NEED_TO_CHANGE_TO_LEGEND_KEY_1 = 4500;
inline constexpr int kVALUE_PIECE_NEED_TO_CHANGE_TO_LEGEND_KEY_10 = 40000;
inline constexpr int kVALUE_CHEST_BONUS_GEM_RATE = 12;   // percent of chests
inline constexpr int kVALUE_FREE_UNIQUE_BOX_DT = 18000;  // seconds
inline constexpr int kVALUE_FREE_LEGEND_BOX_DT = 86400;
inline constexpr int kVALUE_YELLOW_UNLOCK_STAGE_NO = 2;
inline constexpr int kVALUE_OBTAIN_SP_INTERVAL = 5;       // hero levels to a skill point
inline constexpr int kVALUE_TALENT_LEVEL_UP_PRICE = 100;  // gems

// The run-start offers as the preference AdsBuff stores them.
inline constexpr int kRV_BUFF_AUTO_SKILL = static_cast<int>(kRUN_BUFF::AutoSkill);
inline constexpr int kRV_BUFF_SKILL_BOOST = static_cast<int>(kRUN_BUFF::SkillBoost);

// The message box's button texts and button looks.
inline constexpr int kLOCAL_TEXT_CONFIRM = 10103;
inline constexpr int kLOCAL_TEXT_CANCEL = 10104;
inline constexpr int kPOPUP_CONFIRM_BUTTON = 0;
inline constexpr int kPOPUP_CANCEL_BUTTON = 1;

}  // namespace game::Constants
