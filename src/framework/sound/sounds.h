/*
 * Names the sounds as enumerations with their member names available at run time, so that a member
 * can serve as a clip's key.
 */
#pragma once

#include "engine/core/enums.h"

namespace Kelvarine {

// A member's name is its clip's file name.

enum class kSOUND_BGM { BgmInGame };
// Only members listed here have a name at run time, so a new one goes in both lines; the macro
// below declares and describes at once.
BOOST_DESCRIBE_ENUM(kSOUND_BGM, BgmInGame)

BOOST_DEFINE_ENUM_CLASS(kSOUND_EFFECT, AbilityUI, BonusGet, BonusUI, ButtonBack, ButtonClick, Buy, ChestOpen,
                        ChestResult, Count, DealerUI, EnemyAttack, EnemyAttack2, EnemyAttack3, EnemyDead, GameResultUI,
                        HeroAttack, HeroAttack2, HeroDead, HeroMove, HeroUpgrade, ItemDrop, MoveTap, RelicEquip,
                        RelicUpgrade, SkillCharging, SkillCharging2, SkillTreeClick, SpUpgrade, AtkBuff, Heal,
                        PowerBoost, Shield, Stun, AbilityDefault, HERO2_SKILL, BUFF_ch2_3, TalentGet, TalentSelect,
                        BOSS1, BOSS2, Dragon)

}  // namespace Kelvarine
