#pragma once

#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "data/enumerations.h"

namespace game {

/// What skills, buffs and talents have in common.
struct BaseSkillData {
    int HERO_INDEX = 0;
    int INDEX = 0;
    int NEED_LEVEL = 0;  // the hero level that unlocks it
    int MAX_LEVEL = 0;
};
BOOST_DESCRIBE_STRUCT(BaseSkillData, (), (HERO_INDEX, INDEX, NEED_LEVEL, MAX_LEVEL))

/// One number of a skill.
struct SkillStatData {
    enum class kTYPE { SummonA = 1, SummonB, SummonC, Prepare, Toxicity, ToxicityDuration, MagicAttck, AttackSpeed };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, SummonA, SummonB, SummonC, Prepare, Toxicity, ToxicityDuration, MagicAttck,
                               AttackSpeed)

    kTYPE TYPE{};
    float VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(SkillStatData, (), (TYPE, VALUE))

/// A row of SKILL_INFO: one level of a hero's colour skill.
struct SkillInfoData : BaseSkillData {
    float COOLDOWN = 0;  // seconds to charge
    std::vector<SkillStatData> INFO;
    std::vector<SkillStatData> UPGRADE;  // added for each upgrade bought
};
BOOST_DESCRIBE_STRUCT(SkillInfoData, (BaseSkillData), (COOLDOWN, INFO, UPGRADE))

/// One effect of a buff, a relic or a talent.
struct BuffStatData {
    enum class kTYPE {
        Cooldown = 1,
        Heal,
        AddAttack,
        ShieldDuration = 5,
        GroggyDuration,
        DecreaseReviveDelay,
        PoisonDamage,
        DecreaseCaseDelay = 10,
        LastingMagic,
        MagicCastOnes,
        ArousalDuration,
        SummonGhost,
        SummonHealPet,
        SummonAttackPet,
        AddMagicAttack,
        SummonSuperA,
        SummonSuperB,
        MaxHP,
        AddPieceRate,
        AddGoldRate,
        CriticalRate,
        AbilityUpgrade
    };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Cooldown, Heal, AddAttack, ShieldDuration, GroggyDuration, DecreaseReviveDelay,
                               PoisonDamage, DecreaseCaseDelay, LastingMagic, MagicCastOnes, ArousalDuration,
                               SummonGhost, SummonHealPet, SummonAttackPet, AddMagicAttack, SummonSuperA, SummonSuperB,
                               MaxHP, AddPieceRate, AddGoldRate, CriticalRate, AbilityUpgrade)

    kTYPE TYPE{};
    float VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(BuffStatData, (), (TYPE, VALUE))

/// A row of BUFF_INFO: a hero's passive buff, or a relic's effect. A relic's HERO_INDEX follows its wearer.
struct BuffInfoData : BaseSkillData {
    /// The trigger.
    enum class kIF_TYPE {
        RepeatDelay,
        LessThan20Health,
        LessThan50Health,
        MagicCast,
        Dead,
        OtherHeroDead,
        FirstAttack,
        EnterWave,
        EnemyDead,
        Cooldown,
        Revive,
        SummonDead,
        EnterStage
    };
    BOOST_DESCRIBE_NESTED_ENUM(kIF_TYPE, RepeatDelay, LessThan20Health, LessThan50Health, MagicCast, Dead,
                               OtherHeroDead, FirstAttack, EnterWave, EnemyDead, Cooldown, Revive, SummonDead,
                               EnterStage)

    enum class kTARGET { Hero = 1, HeroAll, RndHero, EnemyAroundHero, EnemyAll, RndArea, HeroUp };
    BOOST_DESCRIBE_NESTED_ENUM(kTARGET, Hero, HeroAll, RndHero, EnemyAroundHero, EnemyAll, RndArea, HeroUp)

    std::vector<BuffStatData> INFO;
    std::vector<BuffStatData> UPGRADE;
    kIF_TYPE IF_TYPE{};
    float IF_TIME = 0;  // seconds, for the two timer triggers
    kTARGET TARGET{};
    int PROB = 0;         // percent
    int RELIC_INDEX = 0;  // the relic's item code; 0 for a hero's own buff
};
BOOST_DESCRIBE_STRUCT(BuffInfoData, (BaseSkillData), (INFO, UPGRADE, IF_TYPE, IF_TIME, TARGET, PROB, RELIC_INDEX))

/// A hero's running timer for one buff.
struct BuffDelayData {
    enum class kBUFF_DELAY_TYPE { None, EnterWave, Repeat };

    int INDEX = 0;
    float DELAY = 0;  // seconds left
    float MAX_DELAY = 0;
    kBUFF_DELAY_TYPE DELAY_TYPE{};
};

/// A row of TALENT_INFO. Its INDEX is a kTYPE.
struct TalentInfoData : BaseSkillData {
    enum class kTYPE {
        Attack = 1,
        Magic,
        MaxHP,
        CriticalRate,
        SkillBoost,
        ReviveBoost,
        GoldBoost,
        PieceBoost,
        Ability
    };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Attack, Magic, MaxHP, CriticalRate, SkillBoost, ReviveBoost, GoldBoost,
                               PieceBoost, Ability)

    enum class kGRADE { Normal, Unique, Legend };
    BOOST_DESCRIBE_NESTED_ENUM(kGRADE, Normal, Unique, Legend)

    std::vector<BuffStatData> INFO;
    std::vector<BuffStatData> UPGRADE;
    int PROB = 0;  // weight in the roulette

    static constexpr kGRADE GetGrade(kTYPE type) {
        if (type >= kTYPE::CriticalRate && type <= kTYPE::ReviveBoost) return kGRADE::Unique;
        if (type >= kTYPE::GoldBoost && type <= kTYPE::Ability) return kGRADE::Legend;
        return kGRADE::Normal;
    }
    static constexpr kGRADE GetGrade(int index) { return GetGrade(static_cast<kTYPE>(index)); }
};
BOOST_DESCRIBE_STRUCT(TalentInfoData, (BaseSkillData), (INFO, UPGRADE, PROB))

/// A row of ABILITY_INFO: one of the gifts offered before a wave.
struct AbilityData {
    enum class kTARGET { Alive = 1, OnlyOne, All, Dead };
    BOOST_DESCRIBE_NESTED_ENUM(kTARGET, Alive, OnlyOne, All, Dead)

    enum class kABILITY {
        AddAttack = 1,
        AddMagic,
        Heal,
        Revive,
        Gold,
        Key,
        SkillBoost,
        WaveMagic,
        TemporaryShield,
        WaveMagic2,
        SummonA,
        SummonB
    };
    BOOST_DESCRIBE_NESTED_ENUM(kABILITY, AddAttack, AddMagic, Heal, Revive, Gold, Key, SkillBoost, WaveMagic,
                               TemporaryShield, WaveMagic2, SummonA, SummonB)

    kTARGET EXPOSURE_TARGET{};
    int VALUE = 0;
    kABILITY INDEX{};
    bool MULTI = false;
    int EXPOSURE_STAGE = 0;
    int PROB_VAR = 0;  // weight
    kPAY PAY{};
    int PAY_VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(AbilityData, (), (EXPOSURE_TARGET, VALUE, INDEX, MULTI, EXPOSURE_STAGE, PROB_VAR, PAY, PAY_VALUE))

/// A number whose kind is a plain integer.
struct TypeValueData {
    int TYPE = 0;
    float VALUE = 0;
};

/// The first stat of a skill, buff or talent after `upgrades` upgrades. A stat that the row lacks counts as 0.
template <class Record>
float GetUpgradedValue(const Record& row, int upgrades) {
    const float base = row.INFO.empty() ? 0 : row.INFO.front().VALUE;
    const float step = row.UPGRADE.empty() ? 0 : row.UPGRADE.front().VALUE;
    return base + step * static_cast<float>(upgrades);
}

}  // namespace game
