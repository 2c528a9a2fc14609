#pragma once

#include <boost/describe/class.hpp>

#include "data/rows.h"

namespace game {

/// A cell of the battle grid, row 0 at the top. ENEMY_POSITION alone counts its rows and columns from 1.
struct MatrixData {
    int ROW = 0;
    int COL = 0;

    MatrixData Clone() const { return *this; }
    bool operator==(const MatrixData&) const = default;
};
BOOST_DESCRIBE_STRUCT(MatrixData, (), (ROW, COL))

/// What heroes and enemies have in common: the table's columns and, in the copy that a unit fights with, its live
/// stats. One stat, which grows with the level, is split into health and attack by the two rates.
struct BaseUnitData {
    int INDEX = 0;
    int IMAGE_INDEX = 0;
    float STAT_BASE = 0;
    float STAT_UPGRADE = 0;  // gained with each level
    float HP_RATE = 0;       // percent of the stat
    float ATTACK_RATE = 0;
    float ATTACK_SPEED = 0;  // seconds between attacks
    MatrixData MATRIX;

    int Level = 0;
    int MaxHp = 0;
    int Hp = 0;
    int Attack = 0;
    float AttackTalent = 0;  // percent on top of the attack, which every ApplyAttack keeps
    int AddMagicAttack = 0;  // percent on top of skill damage
    float ShieldTime = 0;
    float DebuffTime = 0;
    float ArousalTime = 0;
    float ArousalAttackSpeed = 0;
    float GhostTime = 0;
    int CriticalRate = 0;  // percent of the hits *taken* that are critical

    /// Sets every live stat for `level`, at full health.
    void ApplyLevel(int level);
    void ApplyHP();
    void ApplyAttack();
    void ApplyCriticalRate(int multipleRate);

    /// The stat that the two rates divide.
    float GetStat(int level) const { return STAT_BASE + STAT_UPGRADE * static_cast<float>(level); }
};
BOOST_DESCRIBE_STRUCT(BaseUnitData, (),
                      (INDEX, IMAGE_INDEX, STAT_BASE, STAT_UPGRADE, HP_RATE, ATTACK_RATE, ATTACK_SPEED, MATRIX))

/// A row of HERO_INFO.
struct HeroInfoData : BaseUnitData {
    int NEED_GOLD_START = 0;  // price of the first level-up
    int NEED_GOLD_ADD = 0;    // and how much dearer each further one is
    float REVIVE = 0;         // seconds until a fallen hero returns
    int MAX_LEVEL = 0;
    int SORT = 0;

    /// The record that this hero fights with at `level`, the player's talents included.
    Row<HeroInfoData> Clone(int level) const;
};
BOOST_DESCRIBE_STRUCT(HeroInfoData, (BaseUnitData), (NEED_GOLD_START, NEED_GOLD_ADD, REVIVE, MAX_LEVEL, SORT))

/// A row of ENEMY_INFO.
struct EnemyInfoData : BaseUnitData {
    int STAT_UPGRADE = 0;  // whole numbers only; the column fills this field, and the base's stays 0

    /// The record that one unit of this kind fights with. The level goes into its STAT_BASE; its Level is 0.
    Row<EnemyInfoData> Clone(int level) const;
};
BOOST_DESCRIBE_STRUCT(EnemyInfoData, (BaseUnitData), (STAT_UPGRADE))

/// A row of UNIT_INFO: a summoned unit, whose rates are percentages of its hero's STAT_BASE.
struct UnitData {
    int INDEX = 0;
    float HP_RATE = 0;
    float ATTACK_SPEED = 0;
    float ATTACK_RATE = 0;
};
BOOST_DESCRIBE_STRUCT(UnitData, (), (INDEX, HP_RATE, ATTACK_SPEED, ATTACK_RATE))

/// A poison working on a unit.
struct ToxicityData {
    int VALUE = 0;       // damage of each tick
    float DURATION = 0;  // seconds left
    float ELAPSED_TIME = 0;
};

/// A unit's three plain stats.
struct StatData {
    float ATTACK_SPEED = 0;
    int ATTACK = 0;
    int HP = 0;
};

}  // namespace game
