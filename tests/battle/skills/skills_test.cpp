/*
 * Casts the heroes' skills and compares damage, summoned warriors and leftover objects with
 * figures worked out from the skill rows themselves, so the expectations follow the data. ValueOf
 * and Upgraded read those rows, while BuyUpgrades writes the matching level into the player's data
 * and so has to run before the cast. Some tests cast directly through the battle; others place a
 * mark with Aim, let it run or measure it, and finish with Cast, which also gives the mark back.
 */
#include <fmt/core.h>

#include "battle/skills/spell_test.h"
#include "data/constants.h"
#include "widgets/sprite.h"

namespace {

using namespace game;
using engine::Vec2;
using kSTAT_TYPE = SkillStatData::kTYPE;

constexpr kHERO kHEROES[] = {kHERO::Blue, kHERO::Red, kHERO::Purple, kHERO::Green, kHERO::Yellow};
constexpr int kUPGRADES = 2;
/// Longer than any skill and its poison.
constexpr float kAFTERMATH = 4.6f;

// A stat the row lacks counts as 0, so a skill without poison adds nothing to the expected damage.
// If a type occurs twice, the first entry is used.
float ValueOf(const std::vector<SkillStatData>& stats, kSTAT_TYPE type) {
    const auto stat = std::ranges::find(stats, type, &SkillStatData::TYPE);
    return stat == stats.end() ? 0 : stat->VALUE;
}

// Each upgrade adds its value once more: a base of 100 with 15 per upgrade gives 100 + 15 * 2 =
// 130.
float Upgraded(const SkillInfoData& skill, kSTAT_TYPE type) {
    return ValueOf(skill.INFO, type) + ValueOf(skill.UPGRADE, type) * kUPGRADES;
}

class SkillsTest : public SpellTest {
protected:
    static void BuyUpgrades(int hero, int skill) {
        const auto tree = FindOrAddRow(Player().SKILL, &UserSkillData::HERO_INDEX, hero);
        // Level 1 is the skill without upgrades, so two upgrades are stored as level 3. Missing
        // rows are added, which lets this work for a player who owns nothing yet.
        FindOrAddRow(tree->LEVEL, &UserSkillLevelData::INDEX, skill)->LEVEL = 1 + kUPGRADES;
    }

    // The value of the first INFO entry names the unit to summon, so the row must not be empty.
    // SummonB raises health and SummonA raises attack.
    static void ExpectThreeWarriors(const SkillInfoData& skill, Vec2 aim) {
        const auto unit = Battle().GetSummonUnitData(static_cast<int>(skill.INFO.front().VALUE));
        const auto summons = Battle().GetUnits(kUNIT_TYPE::HeroSummon);
        EXPECT_EQ(summons.size(), 3u);
        for (const BaseUnit* summon : summons) {
            EXPECT_EQ(summon->GetUnitIndex(), skill.INDEX);
            EXPECT_NEAR(summon->GetData()->Hp, unit->HP_RATE + ValueOf(skill.UPGRADE, kSTAT_TYPE::SummonB) * kUPGRADES,
                        1);
            EXPECT_NEAR(summon->GetData()->Attack,
                        unit->ATTACK_RATE + ValueOf(skill.UPGRADE, kSTAT_TYPE::SummonA) * kUPGRADES, 1);
            EXPECT_LT(engine::Distance(summon->GetNode().LocalPosition(), aim), 90);
        }
        // They leave before any time passes, because their blows on the dummy would be added to
        // the damage the caller goes on to measure.
        Battle().DisposeUnit(kUNIT_TYPE::HeroSummon);
    }
};

// Every hero's base stat is 100, so a row's percentages are plain damage, but for the truncation of each hit.
TEST_F(SkillsTest, EachOfTheTwentyFiveDoesWhatItsRowSaysAndLeavesNothingBehind) {
    StartEmptyField();
    const std::size_t atRest = CountObjectsOnField();

    for (const kHERO hero : kHEROES) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", engine::EnumName(hero), level));
            const SkillInfoData& skill = *Battle().GetActiveSkillData(static_cast<int>(hero), level);
            BuyUpgrades(skill.HERO_INDEX, level);
            const EnemyUnit& enemy = PlaceDummy(3, level + 1);

            // The row is fetched again after the upgrades are bought, while the expectations keep
            // to the one fetched before.
            Battle().ActuationSkill(Battle().GetActiveSkillData(skill.HERO_INDEX, level));
            if (hero == kHERO::Red) ExpectThreeWarriors(skill, enemy.GetNode().LocalPosition());
            Wait(kAFTERMATH);

            // Yellow strikes twice at every level and Blue from level 2 on; the others strike
            // once.
            const int blows = hero == kHERO::Yellow || (hero == kHERO::Blue && level > 1) ? 2 : 1;
            const float ticks = ValueOf(skill.INFO, kSTAT_TYPE::ToxicityDuration);
            // Poison is added per tick, and upgrades strengthen it without lengthening it. One
            // blow of 120 and three ticks of 20 make 180, with a tolerance of 4, one point for
            // each truncated hit.
            const float expected =
                blows * Upgraded(skill, kSTAT_TYPE::MagicAttck) + ticks * Upgraded(skill, kSTAT_TYPE::Toxicity);
            EXPECT_NEAR(DamageTaken(enemy), expected, blows + ticks);
            RemoveEnemies();
            Wait(1);
            EXPECT_EQ(CountObjectsOnField(), atRest);
        }
    }
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
}

TEST_F(SkillsTest, ASkillHitsWhoeverStandsOnItsMarkAndNobodyBesideIt) {
    constexpr float kHALF_A_BODY = 24;
    StartEmptyField();

    // Red is left out because its skill calls warriors.
    for (const kHERO hero : {kHERO::Blue, kHERO::Purple, kHERO::Green, kHERO::Yellow}) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", engine::EnumName(hero), level));
            SkillMark& mark = Aim(hero, level, {level % 2 ? -40 : 40, 60});
            // Green's mark swells meanwhile, and Yellow's turns.
            Step(level * 7);

            // Measured after the mark has moved on and before Cast, which gives the mark back to
            // its pool.
            const widgets::Sprite& drawn = *mark.GetNode().GetComponentsInChildren<widgets::Sprite>().front();
            const Vec2 center = mark.GetNode().LocalPosition() + drawn.GetNode().LocalPosition();
            const float reach = drawn.Size().x / 2 * mark.GetNode().LocalScale().x;
            // Away from Yellow's other mark.
            const Vec2 outward =
                hero == kHERO::Yellow ? engine::Normalized(drawn.GetNode().LocalPosition()) : Vec2{1, 0};
            // The first dummy overlaps the edge by 10 and the second clears it by 4. With a reach
            // of 50 they stand 64 and 78 from the center.
            const EnemyUnit& onEdge = PlaceDummyAt(center + outward * (reach + kHALF_A_BODY - 10));
            const EnemyUnit& beside = PlaceDummyAt(center + outward * (reach + kHALF_A_BODY + 4));

            Cast(mark);
            Wait(1.2f);
            EXPECT_GT(DamageTaken(onEdge), 0);
            EXPECT_EQ(DamageTaken(beside), 0);
            RemoveEnemies();
        }
    }
}

TEST_F(SkillsTest, CrowsCrossTheWholeColumnWhereverTheyAreAimed) {
    StartEmptyField();
    const EnemyUnit& top = PlaceDummy(0, 2);
    const EnemyUnit& bottom = PlaceDummy(9, 2);
    // Aimed at row 0, so the dummy in row 9 is hurt only if the flight covers the column. Equal
    // damage also shows that neither is struck more often.
    Cast(Aim(kHERO::Purple, 1, top.GetNode().LocalPosition()));
    Wait(1.5f);
    EXPECT_GT(DamageTaken(top), 0);
    EXPECT_EQ(DamageTaken(bottom), DamageTaken(top));
}

TEST_F(SkillsTest, TheTalentAndTheBuffsAddToTheBlowButNotToThePoison) {
    StartEmptyField(R"({"TUTORIAL": true, "STAGE_NO": 6, "TALENT": [{"INDEX": 2, "LEVEL": 3}]})");
    const float talent = Battle().GetTalentValue(TalentInfoData::kTYPE::Magic);
    // With a talent worth nothing, the sums below would hold even if talents were ignored.
    ASSERT_GT(talent, 0);
    Battle().AddUnitMagicAttackRate(50, {Hero(kHERO::Green).GetInstanceID()});
    const SkillInfoData& skill = *Battle().GetActiveSkillData(static_cast<int>(kHERO::Green), 1);
    const EnemyUnit& enemy = PlaceDummyAt({0, 0});

    Cast(Aim(kHERO::Green, 1, {0, 0}));
    Wait(0.5f);
    const int blow = DamageTaken(enemy);
    // The bonuses are added, not multiplied: a row of 100, a talent of 6 and the buff of 50 give
    // 156. Half a second is enough for the blow but too short for the first poison tick, which the
    // next wait takes in.
    EXPECT_NEAR(blow, ValueOf(skill.INFO, kSTAT_TYPE::MagicAttck) + talent + 50, 1);
    Wait(1);
    EXPECT_NEAR(DamageTaken(enemy) - blow, ValueOf(skill.INFO, kSTAT_TYPE::Toxicity), 1);
}

TEST_F(SkillsTest, WarriorsAimedOffTheGridJoinTheirHero) {
    StartEmptyField();
    Cast(Aim(kHERO::Red, 1, {0, -500}));
    const auto summons = Battle().GetUnits(kUNIT_TYPE::HeroSummon);
    ASSERT_EQ(summons.size(), 3u);
    for (const BaseUnit* summon : summons) {
        EXPECT_LE(PathFinder::GetDistance(summon->GetMatrixData(), Hero(kHERO::Red).GetMatrixData()), 2);
    }
}

TEST_F(SkillsTest, WarriorsCalledAtEveryChargeNeverCrowdTheGrid) {
    StartFight();
    // Tough units keep the wave from ending during the minute of casting.
    for (BaseUnit* unit : Battle().GetUnits()) Toughen(*unit);
    const auto standing = [] { return Battle().CheckUnitOfNotState(kUNIT_TYPE::HeroSummon, kUNIT_STATE::Dead); };

    // Twice a second for a minute, at the enemies: forty times as many warriors as may stand.
    for (int cast = 0; cast < 120; ++cast) {
        // The levels go round from 1 to 5, so the limit has to hold across all five kinds of
        // warrior together.
        Battle().ActuationSkill(Battle().GetActiveSkillData(static_cast<int>(kHERO::Red), 1 + cast % 5));
        ASSERT_LE(standing(), Constants::kVALUE_RED_SKILL_SUMMON_MAX) << "after cast " << cast;
        ExpectEveryLivingUnitsCellTaken();
        Wait(0.5f);
    }
    EXPECT_EQ(standing(), Constants::kVALUE_RED_SKILL_SUMMON_MAX) << "each cast calls as many as may still stand";
    EXPECT_EQ(Battle().GetCurrentWaveNo(), 1);
}

TEST_F(SkillsTest, NothingIsCastOnceTheGameIsOver) {
    StartFight();
    KillHeroes();
    Until("UIGameOver");
    // Counted once the game over screen is up, since screens are counted too. The mark made by Aim
    // is gone again after Cast, so even a refused cast leaves the number unchanged.
    const std::size_t before = CountObjectsOnField();
    EXPECT_FALSE(Cast(Aim(kHERO::Blue, 1, {0, 0})));
    EXPECT_EQ(CountObjectsOnField(), before);
}

}  // namespace
