#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// A hero's index in the tables and in the player record.
enum class kHERO { Blue = 1, Red, Purple, Green, Yellow };
BOOST_DESCRIBE_ENUM(kHERO, Blue, Red, Purple, Green, Yellow)

/// The hundreds digit of an enemy's index.
enum class kCLASS_TYPE { Knight = 1, Archer, Wizard, Boss };
BOOST_DESCRIBE_ENUM(kCLASS_TYPE, Knight, Archer, Wizard, Boss)

/// Which stat of a hero is asked for.
enum class kSTAT { Hp, Attack };
BOOST_DESCRIBE_ENUM(kSTAT, Hp, Attack)

/// Item codes of keys and chests. The currencies are in Constants; a relic's code is its RELIC_INFO index.
enum class kITEM {
    BronzeKey = 540,
    UniqueKey,
    LegendKey,
    BronzeChest = 550,
    UniqueChest,
    LegendChest,
    RandomRelicBox = 560
};
BOOST_DESCRIBE_ENUM(kITEM, BronzeKey, UniqueKey, LegendKey, BronzeChest, UniqueChest, LegendChest, RandomRelicBox)

/// How an offer made during a run is paid.
enum class kPAY { None, Ad, Gem, Gold };
BOOST_DESCRIBE_ENUM(kPAY, None, Ad, Gem, Gold)

/// Nodes are found, and contacts told apart, by these names.
enum class kTAG {
    Initialization,
    UIRoot,
    MainCamera,
    EffectCamera,
    InGamePopupCamera,
    LastCamera,
    AudioSourceForBGM,
    AudioSourceForEffect,
    AudioSourceForHeroMove,
    Enemy,
    Hero,
    Evil,
    HeroSkill,
    Destroyer,
    SkillCancelArea
};
BOOST_DESCRIBE_ENUM(kTAG, Initialization, UIRoot, MainCamera, EffectCamera, InGamePopupCamera, LastCamera,
                    AudioSourceForBGM, AudioSourceForEffect, AudioSourceForHeroMove, Enemy, Hero, Evil, HeroSkill,
                    Destroyer, SkillCancelArea)

/// Drawing layers, by name.
enum class kLAYER { UI, InGamePopup };
BOOST_DESCRIBE_ENUM(kLAYER, UI, InGamePopup)

/// Preference keys. The name is the stored key, so renaming a member loses its value.
enum class kPREFERENCE { FirstOpen, AdsBuff, AutoAds, BoostAds };
BOOST_DESCRIBE_ENUM(kPREFERENCE, FirstOpen, AdsBuff, AutoAds, BoostAds)

/// Matched by position with the rows of the ACHIEVEMENT table.
enum class kACHIEVEMENT {
    StartGame = 1,
    Stage_1_Clear,
    Stage_2_Clear,
    Stage_3_Clear,
    Stage_4_Clear,
    Stage_5_Clear,
    Stage_6_Clear,
    Blue_Level_10,
    Red_Level_10,
    Purple_Level_10,
    Green_Level_10,
    Yellow_Level_10,
    Blue_Level_30,
    Red_Level_30,
    Purple_Level_30,
    Green_Level_30,
    Yellow_Level_30
};
BOOST_DESCRIBE_ENUM(kACHIEVEMENT, StartGame, Stage_1_Clear, Stage_2_Clear, Stage_3_Clear, Stage_4_Clear, Stage_5_Clear,
                    Stage_6_Clear, Blue_Level_10, Red_Level_10, Purple_Level_10, Green_Level_10, Yellow_Level_10,
                    Blue_Level_30, Red_Level_30, Purple_Level_30, Green_Level_30, Yellow_Level_30)

/// What a video watched before a run gives. The offer's popup knows it as `UIAutoPopup::kBUFF`.
enum class kRUN_BUFF { None, AutoSkill, SkillBoost };
BOOST_DESCRIBE_ENUM(kRUN_BUFF, None, AutoSkill, SkillBoost)

}  // namespace game
