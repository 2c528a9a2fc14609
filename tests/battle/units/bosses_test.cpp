/*
 * Pits one boss at a time against the party in a simulated battle and checks the rule that sets it
 * apart. StartDuel strips the battle down to the boss and heroes who deal no damage, so what
 * DamageToHeroes adds up can be put down to the boss. The helpers read the live battle, so an
 * expectation speaks for the moment that the last Until or Wait has reached. A second suite runs
 * whole fights over the same five lairs.
 */
#include "battle/units/bosses.h"

#include <set>

#include <fmt/core.h>

#include "battle/effects/appearance_effects.h"
#include "battle/effects/boss_shield.h"
#include "battle/effects/shots.h"
#include "battle/effects/strikes.h"
#include "support/battle_test.h"

namespace game {
namespace {

/// Where a boss is first met, and a level at which the heroes get past it with room to spare.
struct Lair {
    // Becomes the suffix of the parameterized tests' names, so gtest needs it unique and free of
    // spaces and punctuation.
    const char* name;
    int stage, wave, heroLevel;
};

constexpr Lair kASSASSIN{"Assassin", 1, 10, 10};
constexpr Lair kGOLEM{"Golem", 1, 12, 10};
constexpr Lair kPHARAOH{"Pharaoh", 2, 15, 30};
constexpr Lair kSHAMAN{"Shaman", 3, 10, 50};
constexpr Lair kDRAGON{"Dragon", 5, 25, 300};

class BossesTest : public BattleTest {
protected:
    // Throws when it finds no boss, so callers can use the reference unchecked.
    static EnemyUnit& Boss() {
        for (EnemyUnit* enemy : Enemies()) {
            if (InGameManager::GetClassType(enemy->GetUnitIndex()) == kCLASS_TYPE::Boss) return *enemy;
        }
        throw playtest::Failure("no boss is alive");
    }

    /// The boss without its escort, against heroes who neither hurt it nor fall.
    EnemyUnit& StartDuel(const Lair& lair) {
        StartBattle(lair.stage, lair.wave);
        EnemyUnit& boss = Boss();
        for (EnemyUnit* enemy : Enemies()) {
            if (enemy != &boss) Battle().DisposeUnit(enemy);
        }
        for (HeroUnit* hero : Heroes()) {
            Toughen(*hero);
            hero->GetData()->Attack = 0;
        }
        Toughen(boss);
        // Comes last, so that the escort is gone and both sides are toughened before anyone acts.
        BeginWave();
        return boss;
    }

    // Summed over the heroes: a blow that strikes three of them counts three times.
    static int DamageToHeroes() {
        int damage = 0;
        for (const HeroUnit* hero : Heroes()) damage += DamageTaken(*hero);
        return damage;
    }
    // Tells whether the unit is drawn, not whether it lives: a boss in its rift is hidden and
    // alive.
    static bool IsShown(const BaseUnit& unit) { return unit.GetNode().IsActive(); }

    static void ExpectWall() {
        EXPECT_EQ(OnField<BossShield>().size(), 10u);
        for (int col = 0; col < 10; ++col) EXPECT_FALSE(BattleGrid().IsMoveAble(4, col));
    }
};

// ---- Each one's rule

TEST_F(BossesTest, TheAssassinIsElsewhereAfterEveryBlow) {
    EnemyUnit& boss = StartDuel(kASSASSIN);
    std::set<int> cells;
    for (int blows = 1; blows <= 4; ++blows) {
        Until([&] { return !IsShown(boss); });
        // An exact total: at the third vanishing it must be 3 * Attack, so each disappearance
        // follows one blow on one hero.
        EXPECT_EQ(DamageToHeroes(), blows * boss.GetData()->Attack);
        // Even while hidden the boss keeps its cell claimed, or a hero could walk onto the spot
        // where it comes out.
        EXPECT_FALSE(BattleGrid().IsMoveAble(boss.GetMatrixData()));
        cells.insert(BattleGrid().GetMatrixIndex(boss.GetMatrixData()));
        Until([&] { return IsShown(boss); });
    }
    // Four jumps must reach at least three different cells, so a single repeat is tolerated.
    EXPECT_GT(cells.size(), 2u);
}

TEST_F(BossesTest, OneKilledInsideItsRiftDoesNotComeOut) {
    EnemyUnit& boss = StartDuel(kASSASSIN);
    Until([&] { return !IsShown(boss); });
    Kill(boss);
    // Leaves time for a return that was already under way when the boss died.
    Wait(1);
    EXPECT_FALSE(IsShown(boss));
    EXPECT_EQ(boss.GetState(), kSTATE::Dead);
}

TEST_F(BossesTest, WithNoFreeCellOneReappearsWhereItWas) {
    EnemyUnit& boss = StartDuel(kSHAMAN);
    const MatrixData cell = boss.GetMatrixData();
    // Takes the whole ten by ten grid: i = 47 is row 4, column 7.
    for (int i = 0; i < 100; ++i) BattleGrid().SetMoveAble(i / 10, i % 10, false);
    for (HeroUnit* hero : Heroes()) hero->Reposition();
    Until([&] { return !IsShown(boss); });
    EXPECT_EQ(boss.GetMatrixData(), cell);
    EXPECT_FALSE(BattleGrid().IsMoveAble(cell));
}

TEST_F(BossesTest, TheGolemQuakesFromBehindAWallThatFallsWithIt) {
    EnemyUnit& boss = StartDuel(kGOLEM);
    ExpectWall();
    Until([] { return !OnField<BossEarthquake>().empty(); });
    Wait(10);
    EXPECT_GE(DamageToHeroes(), 4 * boss.GetData()->Attack);
    // The wall fills row 4, so the heroes are held in the rows numbered above it.
    for (const HeroUnit* hero : Heroes()) EXPECT_GT(hero->GetMatrixData().ROW, 4);

    Kill(boss);
    // Checked with no step after the kill: the wall has to go in the same call.
    EXPECT_TRUE(OnField<BossShield>().empty());
}

TEST_F(BossesTest, ThePharaohCallsReinforcementsAtItsThresholdsButNotInDeath) {
    EnemyUnit& boss = StartDuel(kPHARAOH);
    boss.GetData()->MaxHp = boss.GetData()->Hp = 1000;
    // Deals just the damage that would bring the boss to the given hit points, and tells whether
    // there are more enemies a second later. With a maximum of 1000, 665 stands for 66.5 %.
    const auto callsAt = [&](int hp) {
        const std::size_t before = Battle().GetUnits(kUNIT_TYPE::Enemy).size();
        boss.Damage(boss.GetData()->Hp - hp);
        Wait(1);
        return Battle().GetUnits(kUNIT_TYPE::Enemy).size() > before;
    };
    EXPECT_FALSE(callsAt(675));
    EXPECT_TRUE(callsAt(665)) << "down to 66 %";
    for (const EnemyUnit* enemy : Enemies()) EXPECT_NE(enemy->GetState(), kSTATE::Ready);

    // The shield swallows the blow of 65, so the boss stays at 665 and the next call deals the
    // same 65 again. The second that callsAt waits outlasts the half second of shield.
    boss.GetData()->ShieldTime = 0.5f;
    EXPECT_FALSE(callsAt(600)) << "a blocked blow";
    EXPECT_TRUE(callsAt(600)) << "from 66 %";
    EXPECT_FALSE(callsAt(500));
    EXPECT_FALSE(callsAt(0)) << "past 33 %, but fatal";
    EXPECT_EQ(boss.GetState(), kSTATE::Dead);
}

TEST_F(BossesTest, ThePharaohKeepsItsPaceHoweverLongItHasWaited) {
    EnemyUnit& boss = StartDuel(kPHARAOH);
    for (HeroUnit* hero : Heroes()) hero->Reposition();
    Wait(10);
    EXPECT_EQ(DamageToHeroes(), 0) << "nobody is in reach";

    for (HeroUnit* hero : Heroes()) hero->Search();
    const auto bolts = [] { return OnField<BossLightning>().size(); };
    Until([&] { return bolts() == 1; });
    const float first = SecondsUntil([&] { return bolts() == 0; });
    EXPECT_GT(DamageToHeroes(), 0);
    // The life of one bolt plus the gap to the next is the time from bolt to bolt. Had the ten
    // idle seconds been saved up, the second bolt would come early.
    EXPECT_NEAR(first + SecondsUntil([&] { return bolts() == 1; }), boss.GetData()->ATTACK_SPEED, 0.1);
}

TEST_F(BossesTest, TheShamanTeleportsEveryTwoSecondsAndHealsOnlyInCompany) {
    EnemyUnit& boss = StartDuel(kSHAMAN);
    boss.GetData()->Hp = 1000;
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(SecondsUntil([&] { return !IsShown(boss); }), 2, 0.05);
        Until([&] { return IsShown(boss); });
    }
    EXPECT_EQ(boss.GetData()->Hp, 1000);

    const MatrixData cell = *BattleGrid().FindEmptyTile({0, 0});
    // The assignment yields the Hp field itself, so the reference follows the heal as it happens.
    const int& weakest = PlaceDummy(cell.ROW, cell.COL).GetData()->Hp = 10;
    Until([&] { return weakest > 10; }, 2);
    // The heal is Attack percent of kTOUGH: an Attack of 5 would add 5 * kTOUGH / 100 to the 10.
    EXPECT_NEAR(weakest, 10 + kTOUGH / 100 * boss.GetData()->Attack, 1);
    EXPECT_EQ(boss.GetData()->Hp, 1000);
}

TEST_F(BossesTest, AStunnedShamanIgnoresWhoeverTouchesIt) {
    EnemyUnit& boss = StartDuel(kSHAMAN);
    engine::Collider& hero = *Hero(kHERO::Blue).GetComponent<engine::Collider>();
    Battle().ActuationGroggy(0.5f, {boss.GetInstanceID()});
    boss.OnContactEnter(hero);
    EXPECT_TRUE(boss.IsState(kSTATE::Groggy));

    Until([&] { return boss.IsState(kSTATE::Idle); }, 1);
    // The same contact as before, now answered, which shows that it was the stun that held the
    // boss back.
    boss.OnContactEnter(hero);
    EXPECT_TRUE(boss.IsState(kSTATE::Attack));
}

TEST_F(BossesTest, TheDragonLandsBehindAWallAndBreathesTwentyBallsAtTheHeroes) {
    EnemyUnit& boss = StartDuel(kDRAGON);
    ExpectWall();
    const auto isBreathing = [] { return OnField<EnemyDragonBall>().size() == 20; };
    EXPECT_GT(SecondsUntil(isBreathing), 1) << "not before it has landed";
    Wait(2);
    EXPECT_GE(DamageToHeroes(), 5 * boss.GetData()->Attack);
    // The two seconds already waited count towards the interval. The first twenty balls must be
    // gone by now, or this would return at once.
    EXPECT_NEAR(2 + SecondsUntil([] { return OnField<EnemyDragonBall>().size() >= 20; }), boss.GetData()->ATTACK_SPEED,
                0.1);
}

TEST_F(BossesTest, AStunBeforeTheWaveDoesNotCostTheDragonItsEntrance) {
    // StartDuel would begin the wave itself, and the stun has to fall between the two calls.
    StartBattle(kDRAGON.stage, kDRAGON.wave);
    Battle().ActuationGroggy(1, {Boss().GetInstanceID()});
    BeginWave();
    ExpectWall();
    Until([] { return !OnField<EnemyDragonBall>().empty(); }, 5);
}

// ---- Whole fights, with the shipped numbers

class BossFightTest : public BossesTest, public testing::WithParamInterface<Lair> {};

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest, testing::Values(kASSASSIN, kGOLEM, kPHARAOH, kSHAMAN, kDRAGON),
                         [](const auto& test) { return test.param.name; });

TEST_P(BossFightTest, FallsToTrainedHeroesWhoUseTheirSkills) {
    const Lair& lair = GetParam();
    std::string heroes;
    for (int index = 1; index <= 5; ++index) {
        // Doubled braces are literal ones for fmt. The comma goes before every entry but the
        // first, which keeps the list valid JSON.
        heroes += fmt::format(R"({}{{"INDEX": {}, "LEVEL": {}}})", index > 1 ? "," : "", index, lair.heroLevel);
    }
    StartBattle(lair.stage, lair.wave, fmt::format(R"({{"TUTORIAL": true, "STAGE_NO": 6, "HERO": [{}]}})", heroes),
                kRUN_BUFF::AutoSkill);
    BeginWave();
    // Stops when either side is wiped out, so a defeat shows at the next line instead of running
    // into the limit.
    Until([&] { return Enemies().empty() || Heroes().empty(); }, 180);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
}

TEST_P(BossFightTest, BeatsWornOutHeroesAloneAndLeavesNothingBehind) {
    StartDuel(GetParam());
    // One hero: in a party the first to fall would be back before the slowest boss had caught the last.
    KeepOnly(kHERO::Blue).GetData()->Hp = 1;
    // With a single hit point the first blow to land ends the run, while the boss's effects may
    // still be in play.
    Until("UIGameOver", 120);

    Kelvarine::GameManager::Instance().Pop<UIInGame>();
    EXPECT_TRUE(OnField<Hazard>().empty());
    EXPECT_TRUE(OnField<AppearanceEffect>().empty());
    EXPECT_TRUE(OnField<BossShield>().empty());
}

}  // namespace
}  // namespace game
