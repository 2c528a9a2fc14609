/*
 * Checks that the shipped stage data can be played: waves, formations, enemy stats, ability offers
 * and the skill speed that all bonuses add up to. The fixture refers to the one shared
 * ShippedContent, which the tests only read, and Select gives them copies of the matching rows. A
 * wave lists patterns, the TYPE of a pattern leads to the position rows of its formation, and the
 * ENEMY_INDEX of a position leads to the enemy and, through GetBossKind, to its kind of boss.
 */
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content_checks/shipped_content.h"
#include "data/constants.h"
#include "engine/core/enums.h"

namespace game::content_checks {
namespace {

constexpr int kGRID_SIZE = 10;
constexpr int kWALL_ROW = 5;  // counted from 1, like the table
constexpr int kHERO_ROW = 8;
constexpr int kWALL_BOSS = 2;
constexpr int kHEALING_BOSS = 4;
constexpr int kDRAGON_BOSS = 5;

/// 1 to 5 for a boss, 0 for any other enemy.
int GetBossKind(int enemyIndex) {
    // The kind is the last digit of a boss's index, so one that ends in 4 is kHEALING_BOSS. A boss
    // index ending in 0 would give 0 and count as no boss.
    return GetClass(enemyIndex) == kCLASS_TYPE::Boss ? enemyIndex % 10 : 0;
}

class StageTables : public testing::Test {
protected:
    std::vector<EnemyPositionData> GetFormation(int type) const {
        return Select(content.positions, &EnemyPositionData::PATTERN_TYPE, type);
    }

    const ShippedContent& content = ShippedContent::Get();
};

TEST_F(StageTables, EveryKeyOfEveryTableIsRead) {
    EXPECT_EQ(content.unreadKeys, std::vector<std::string>());
}

TEST_F(StageTables, WavesRunWithoutGapsAndBossesStandOnEveryTenthAndLast) {
    const std::map<int, int> stages = content.GetStages();
    ASSERT_FALSE(stages.empty());
    // The keys are unique and sorted, so for positive stage numbers the highest equals the count
    // only without a gap: stages 1, 2 and 4 have a size of 3 but end at 4.
    EXPECT_EQ(stages.rbegin()->first, std::ssize(stages));

    std::map<int, int> previousWave;
    std::set<int> bossKinds;
    for (const PatternInfoData& wave : content.waves) {
        SCOPED_TRACE(fmt::format("stage {}, wave {}", wave.STAGE, wave.WAVE));
        // The map starts each stage at 0, so its first row must be wave 1 and the rest must follow
        // in order. Rows of different stages may be mixed.
        EXPECT_EQ(wave.WAVE, ++previousWave[wave.STAGE]);
        EXPECT_GE(wave.PATTERN.size(), 2U);
        // A stage of 25 waves has its bosses on waves 10, 20 and 25.
        const bool isBossWave = wave.WAVE % 10 == 0 || wave.WAVE == stages.at(wave.STAGE);
        for (const PatternTypeData& pattern : wave.PATTERN) {
            const auto formation = GetFormation(pattern.TYPE);
            EXPECT_FALSE(formation.empty()) << "formation " << pattern.TYPE;
            int bosses = 0;
            for (const EnemyPositionData& position : formation) {
                if (const int kind = GetBossKind(position.ENEMY_INDEX)) {
                    bossKinds.insert(kind);
                    ++bosses;
                }
            }
            // This holds for each pattern of the wave by itself, so whichever one is played, a
            // boss wave brings exactly one boss and another wave none.
            EXPECT_EQ(bosses, isBossWave ? 1 : 0) << "formation " << pattern.TYPE;
        }
    }
    EXPECT_EQ(bossKinds, (std::set{1, 2, 3, 4, 5}));
}

TEST_F(StageTables, FormationsPutKnownEnemiesOnCellsOfTheirOwn) {
    std::set<std::tuple<int, int, int>> taken;
    for (const auto& [type, cell, enemy] : content.positions) {
        SCOPED_TRACE(fmt::format("formation {}, row {}, column {}", type, cell.ROW, cell.COL));
        EXPECT_GT(type, 0);
        EXPECT_TRUE(Find(content.enemies, &EnemyInfoData::INDEX, enemy));
        // Rows 1 to 7 are allowed, since row 8 belongs to the heroes; columns run from 1 to 10.
        EXPECT_TRUE(cell.ROW >= 1 && cell.ROW < kHERO_ROW && cell.COL >= 1 && cell.COL <= kGRID_SIZE);
        // The insertion fails when an earlier row already put an enemy on this cell of the same
        // formation.
        EXPECT_TRUE(taken.emplace(type, cell.ROW, cell.COL).second);
    }
}

TEST_F(StageTables, NobodyWhoWalksIsShutBehindAWall) {
    for (const EnemyPositionData& boss : content.positions) {
        if (!IsOneOf(GetBossKind(boss.ENEMY_INDEX), {kWALL_BOSS, kDRAGON_BOSS})) continue;
        for (const auto& [type, cell, enemy] : GetFormation(boss.PATTERN_TYPE)) {
            const bool walks = IsOneOf(GetClass(enemy), {kCLASS_TYPE::Knight, kCLASS_TYPE::Archer});
            // Knights and archers must stand past the wall, in row 6 or beyond. Other enemies may
            // stand on either side of it, but not in row 5 itself: one in row 4 passes where a
            // knight would fail.
            EXPECT_TRUE(walks ? cell.ROW > kWALL_ROW : cell.ROW != kWALL_ROW) << enemy << " in formation " << type;
        }
    }
}

TEST_F(StageTables, EveryEnemyCanFightAndIsMet) {
    for (const EnemyInfoData& enemy : content.enemies) {
        SCOPED_TRACE(enemy.INDEX);
        const auto unit = enemy.Clone(0);
        // Addresses are compared, not values: for two rows with one index Find can return only one
        // of them, so the other fails.
        EXPECT_EQ(Find(content.enemies, &EnemyInfoData::INDEX, enemy.INDEX), &enemy) << "the index is used twice";
        EXPECT_FALSE(engine::EnumName(GetClass(enemy.INDEX)).empty());
        EXPECT_TRUE(unit->MaxHp > 0 && unit->Attack > 0 && unit->ATTACK_SPEED > 0);
        EXPECT_TRUE(Find(content.positions, &EnemyPositionData::ENEMY_INDEX, enemy.INDEX));
        if (GetBossKind(enemy.INDEX) == kHEALING_BOSS) {
            // An attack of 9 already heals 18 percent a second.
            EXPECT_LT(unit->Attack, 10) << "this is also the percentage that it heals twice a second";
        }
    }
}

TEST_F(StageTables, EveryStageOffersAllAbilitiesAndAlwaysAFreeWayOut) {
    for (const auto& [stage, lastWave] : content.GetStages()) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        const auto offers = Select(content.abilities, &AbilityData::EXPOSURE_STAGE, stage);
        for (const auto& [kind, name] : engine::kMEMBERS_OF<AbilityData::kABILITY>) {
            EXPECT_TRUE(Find(offers, &AbilityData::INDEX, kind)) << name;
        }

        std::set<AbilityData::kABILITY> alwaysFree;
        for (const AbilityData& offer : offers) {
            SCOPED_TRACE(engine::EnumName(offer.INDEX));
            EXPECT_GT(offer.PROB_VAR, 0);
            // Being free and having a price of 0 must go together: None with a value of 5 fails,
            // and so does a paid offer with a value of 0.
            EXPECT_EQ(offer.PAY == kPAY::None, offer.PAY_VALUE == 0) << "two offers could both cost something";
            // This relies on the order of the enum: WaveMagic and every ability declared after it
            // fall under the rule.
            if (offer.INDEX >= AbilityData::kABILITY::WaveMagic) {
                EXPECT_NE(offer.EXPOSURE_TARGET, AbilityData::kTARGET::All) << "it acts on one hero only";
            }
            if (offer.PAY == kPAY::None && offer.MULTI && offer.EXPOSURE_TARGET == AbilityData::kTARGET::Alive) {
                alwaysFree.insert(offer.INDEX);
            }
        }
        // The set holds kinds of ability, so two free rows for the same one count once.
        EXPECT_GE(alwaysFree.size(), 2U) << "the choice could close by itself";
    }
}

// At 100 a skill charges in one frame.
TEST_F(StageTables, TheLuckiestRunStaysBelowFullSkillSpeed) {
    float relic = 0;
    for (const RelicInfoData& row : content.relics) {
        const BuffInfoData* buff = Find(content.buffs, &BuffInfoData::RELIC_INDEX, row.INDEX);
        if (buff && Find(buff->INFO, &BuffStatData::TYPE, BuffStatData::kTYPE::Cooldown)) {
            EXPECT_EQ(buff->IF_TYPE, BuffInfoData::kIF_TYPE::EnterStage) << row.INDEX;
            // Each cooldown relic is counted at its highest level, as if the player owned them
            // all.
            relic += GetUpgradedValue(*buff, row.MAX_LEVEL);
        }
    }
    int card = 0;
    for (const ItemInfoData& row :
         Select(content.goods, &ItemInfoData::CONTENT, ItemInfoData::kCONTENT::NormalTreasure)) {
        if (row.INDEX == static_cast<int>(ItemInfoData::kNORMAL_TREASURE_ITEM::SkillBoost)) {
            card = std::max(card, row.VALUE);
        }
    }
    const auto* mastery =
        Find(content.talents, &TalentInfoData::INDEX, static_cast<int>(TalentInfoData::kTYPE::Ability));
    // The test must stop here if the row is missing, because the next line dereferences it.
    ASSERT_TRUE(mastery);
    // The upgraded value is a percentage: 20 makes a factor of 1.2.
    const float masteryFactor = 1 + GetUpgradedValue(*mastery, mastery->MAX_LEVEL - 1) / 100;

    for (const AbilityData& offer : Select(content.abilities, &AbilityData::INDEX, AbilityData::kABILITY::SkillBoost)) {
        SCOPED_TRACE(fmt::format("stage {}", offer.EXPOSURE_STAGE));
        // The sum below adds the value of this offer once, which rests on MULTI being false.
        EXPECT_FALSE(offer.MULTI);
        const auto waves = Select(content.waves, &PatternInfoData::STAGE, offer.EXPOSURE_STAGE);
        // Each bonus wave counts as two cards, both taken at the best value found above: three
        // bonus waves make six cards.
        const auto cards = 2 * std::ranges::count_if(waves, &PatternInfoData::BONUS);
        const auto others = static_cast<float>(Constants::kVALUE_RV_SKILL_BOOST + cards * card);
        EXPECT_LT(others + relic + static_cast<float>(offer.VALUE) * masteryFactor, 100);
    }
}

}  // namespace
}  // namespace game::content_checks
