/*
 * Times and measures the basic behaviour of units: marching, striking, poison, rounding, stuns,
 * death, ghosts and revival. Most tests isolate one hero or a dummy enemy, change its data
 * directly and then run the simulation until something happens, comparing the seconds that passed
 * with the expected interval. Since the battle advances in whole frames, such times are compared
 * with a tolerance of a few frames. Cells are checked along with states, because a unit claims its
 * next cell before it walks there and must give it up when it dies.
 */
#include "battle/units/enemy_tombstone.h"
#include "support/battle_test.h"
#include "widgets/sprite.h"

namespace game {
namespace {

using engine::Time;

// The half keeps the limit between two frames: a difference of three frames passes and one of four
// fails, whatever the rounding of the sum.
constexpr float kFEW_FRAMES = 3.5f * Time::kFRAME;

/// The Blue hero alone on an empty field, in the middle of a wave.
class UnitTest : public BattleTest {
protected:
    void SetUp() override { m_Hero = &StartAloneAtHome(kHERO::Blue); }

    int HeroColumn() const { return m_Hero->GetFirstMatrixData().COL; }
    // Row 6 is the first cell of the hero's march, so the two stand next to each other.
    EnemyUnit& PlaceNeighbour() { return PlaceDummy(6, HeroColumn()); }

    // The damage so far is noted when the call is made, so only a hit from now on ends the wait.
    float SecondsToNextHit(const BaseUnit& victim) {
        return SecondsUntil([&, before = DamageTaken(victim)] { return DamageTaken(victim) > before; });
    }

    HeroUnit* m_Hero = nullptr;
};

TEST_F(UnitTest, AHeroMarchesUpThreeRowsBeforeItGivesChase) {
    // The edge farther from the hero, so that it has to turn and walk along the row: from column 3
    // that is 9, from column 7 it is 0.
    const int far = HeroColumn() < 5 ? 9 : 0;
    PlaceDummy(4, far);
    m_Hero->Search();
    for (const int row : {6, 5, 4}) {
        EXPECT_EQ(m_Hero->GetMatrixData(), (MatrixData{row, HeroColumn()}));
        EXPECT_FALSE(BattleGrid().IsMoveAble(row, HeroColumn())) << "claimed before the walk";
        EXPECT_TRUE(BattleGrid().IsMoveAble(row + 1, HeroColumn()));
        // The cell changes when the next step begins, so the time until then is the length of one
        // step. After row 4 the change is sideways, and the row stays 4.
        EXPECT_NEAR(SecondsUntil([&] {
                        return m_Hero->GetMatrixData() != MatrixData{row, HeroColumn()};
                    }),
                    0.5f, kFEW_FRAMES);
    }
    EXPECT_EQ(m_Hero->GetMatrixData().ROW, 4);
    Until([&] { return m_Hero->IsState(kSTATE::Attack); });
    EXPECT_EQ(PathFinder::GetDistance(m_Hero->GetMatrixData(), {4, far}), 1);
}

TEST_F(UnitTest, StrikesAtOnceThenAtItsPaceAndTwiceAsFastWhenAroused) {
    const EnemyUnit& dummy = PlaceNeighbour();
    const float pace = m_Hero->GetData()->ATTACK_SPEED;
    m_Hero->Search();
    EXPECT_LE(SecondsToNextHit(dummy), kFEW_FRAMES);
    EXPECT_EQ(DamageTaken(dummy), m_Hero->GetData()->Attack);
    EXPECT_NEAR(SecondsToNextHit(dummy), pace, kFEW_FRAMES);

    // The mode starts right after a hit and lasts 1.2 intervals. With a pace of 1 s the hits come
    // 0.5, 1 and 2 s later: the mode ends at 1.2 s, and the interval then running is a full one.
    m_Hero->EnableArousalMode(pace * 1.2f);
    EXPECT_NEAR(SecondsToNextHit(dummy), pace / 2, kFEW_FRAMES);
    EXPECT_NEAR(SecondsToNextHit(dummy), pace / 2, kFEW_FRAMES);
    EXPECT_NEAR(SecondsToNextHit(dummy), pace, kFEW_FRAMES);

    // Half an interval has gone by when the hero is sent back to searching. Were that half kept,
    // the next hit would come after pace / 2.
    Wait(pace / 2);
    m_Hero->SetState(kSTATE::Search);
    EXPECT_NEAR(SecondsToNextHit(dummy), pace, kFEW_FRAMES) << "a whole interval after coming back to the attack";
}

TEST_F(UnitTest, PoisonsTickOnceASecondEachByItselfAndAShieldStopsThem) {
    EnemyUnit& dummy = PlaceDummy(0, 0);
    dummy.AddToxicity({.VALUE = 1, .DURATION = 2.5f});
    Wait(0.5f);
    dummy.AddToxicity({.VALUE = 100, .DURATION = 2});
    dummy.GetData()->ShieldTime = 1.2f;

    // The first tick of each falls within the shield's time.
    EXPECT_NEAR(SecondsToNextHit(dummy), 1.5f, kFEW_FRAMES);
    Wait(5);
    // Two ticks of 1 and one of 100 get through, each poison having lost its first to the shield.
    EXPECT_EQ(DamageTaken(dummy), 102);
}

TEST_F(UnitTest, CriticalHitsAndHealsAreTruncated) {
    EnemyUnit& dummy = PlaceDummy(0, 0);
    BaseUnitData& data = *dummy.GetData();
    data.MaxHp = 95;
    data.Hp = 50;
    // The rate is set on the unit that is struck, and 100 makes both blows critical.
    data.CriticalRate = 100;
    dummy.Damage(1);
    dummy.Damage(10);
    // A factor that makes 12 of 10 lies between 1.2 and 1.3, so a blow of 1 gains only a fraction
    // and stays 1.
    EXPECT_EQ(data.Hp, 50 - 1 - 12);

    dummy.Heal(30);
    // A heal is a percentage of MaxHp: 30 % of 95 is 28.5, of which 28 counts. The next heal would
    // pass the maximum and stops at 95.
    EXPECT_EQ(data.Hp, 37 + 28);
    dummy.Heal(100);
    EXPECT_EQ(data.Hp, 95);
}

TEST_F(UnitTest, NothingThatComesLateSetsADeadOrPooledUnitGoing) {
    PlaceDummy(0, 0);
    EnemyUnit &dead = PlaceNeighbour(), &pooled = PlaceDummy(3, 3);
    dead.Search();
    Kill(dead);
    Battle().DisposeUnit(&pooled);

    // Calls that a timer or a collision may still deliver after a unit has gone. None may wake it,
    // move it or claim a cell for it.
    for (EnemyUnit* unit : {&dead, &pooled}) {
        unit->Search();
        unit->SetState(kSTATE::Attack);
        unit->AddPath(2, 2);
        unit->__Update_Idle_Sprites__();
        unit->OnContactExit(*m_Hero->GetComponent<engine::Collider>());
        unit->Damage(5);
    }
    Wait(2);
    EXPECT_TRUE(dead.IsState(kSTATE::Dead));
    EXPECT_FALSE(dead.GetNode().IsActive()) << "hidden by the end of its clip";
    EXPECT_TRUE(pooled.IsState(kSTATE::None));
    // The disposed enemy does not count as a kill, nor does the blow to the one already dead.
    EXPECT_EQ(RunRecord().KILL.at(0)->KILL_COUNT, 1);
    // The two cells that were given up, and the one both were sent to: claimed by a unit that is
    // gone, it would stay blocked.
    for (const MatrixData cell : {MatrixData{6, HeroColumn()}, {3, 3}, {2, 2}})
        EXPECT_TRUE(BattleGrid().IsMoveAble(cell));
}

TEST_F(UnitTest, WhoeverStepsOntoAGraveIsDrawnOverIt) {
    EnemyUnit& enemy = PlaceNeighbour();
    const MatrixData cell = enemy.GetMatrixData();
    Kill(enemy);
    const std::vector<EnemyTombstone*> graves = OnField<EnemyTombstone>();
    ASSERT_EQ(graves.size(), 1u);
    m_Hero->AddPath(cell.ROW, cell.COL);
    ASSERT_EQ(m_Hero->GetMatrixData(), cell);

    // Where the first sprite of each is drawn.
    const auto order = [](const engine::Node& node) {
        const widgets::Sprite& sprite = *node.GetComponentsInChildren<widgets::Sprite>().at(0);
        return engine::DrawOrder::Of(sprite.GetNode(), sprite.depth);
    };
    const engine::DrawOrder hero = order(m_Hero->GetNode()), grave = order(graves[0]->GetNode());
    // Compared before any frame has run, so the order must be right as soon as the hero is given
    // the cell.
    EXPECT_GT(hero, grave) << "the hero's sheet at depth " << hero.groupDepth << ", the grave's at "
                           << grave.groupDepth;
}

TEST_F(UnitTest, AStepWithoutATargetWaits) {
    m_Hero->SetState(kSTATE::ReSearch);
    m_Hero->SetState(kSTATE::Move);
    EXPECT_TRUE(m_Hero->IsState(kSTATE::ReSearch));
}

TEST_F(UnitTest, AnEnemyStunnedBetweenTwoCellsStillGetsToItsNeighbour) {
    EnemyUnit& dummy = PlaceDummy(5, HeroColumn());
    dummy.GetData()->Attack = 1;
    dummy.Search();
    // Three frames into its step the enemy has left the middle of one cell and not reached the
    // next.
    Step(3);
    Battle().ActuationGroggy(1, {dummy.GetInstanceID()});
    const engine::Vec2 stunnedAt = dummy.GetNode().LocalPosition();
    // Ends a tenth of a second before the stun does, so the enemy must still be exactly where it
    // was stopped.
    Wait(0.9f);
    EXPECT_EQ(dummy.GetNode().LocalPosition(), stunnedAt);
    EXPECT_LT(SecondsToNextHit(*m_Hero), 1);
}

TEST_F(UnitTest, AnAttackBuffAddsToTheTalentsBonus) {
    BaseUnitData& data = *m_Hero->GetData();
    data.AttackTalent = 200;
    data.ApplyAttack();
    // Noted with the talent already in it, so a buff that replaced the bonus would make the attack
    // fall.
    const int before = data.Attack;
    Battle().AddUnitAttackRate(1, {m_Hero->GetInstanceID()});
    EXPECT_GT(data.Attack, before);
}

class HeroTest : public BattleTest {
protected:
    void SetUp() override {
        StartFight();
        RemoveEnemies();
        // One enemy stays in the far corner, so the field is not empty while the heroes are
        // tested.
        PlaceDummy(0, 0);
    }
};

TEST_F(HeroTest, AHeroRevivedInMidFallWalksBackInAndStays) {
    HeroUnit& hero = Hero(kHERO::Green);
    Wait(1);
    Kill(hero);
    Wait(0.3f);
    Battle().HeroRevive(0, {hero.GetInstanceID()});

    EXPECT_TRUE(hero.IsState(kSTATE::Revive));
    EXPECT_EQ(hero.GetMatrixData(), hero.GetFirstMatrixData());
    // Half the health, give or take a fifth of the maximum and one point: from 29 to 71 of 100.
    EXPECT_NEAR(hero.GetData()->Hp, hero.GetData()->MaxHp * 0.5, hero.GetData()->MaxHp * 0.2 + 1);
    // Outlasts the interrupted fall, whose end hides a dead unit and must not hide this one.
    Wait(2);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_TRUE(hero.GetNode().IsActive());
}

TEST_F(HeroTest, AGhostIsNoTargetAndFreesItsCellAsItFades) {
    HeroUnit& hero = Hero(kHERO::Purple);
    Kill(hero);
    Battle().HeroGhostMode(2, {hero.GetInstanceID()});
    Wait(1.9f);
    const MatrixData cell = hero.GetMatrixData();
    EXPECT_FALSE(BattleGrid().IsMoveAble(cell));
    // Searched from the ghost's own cell, where no other unit could be closer.
    EXPECT_NE(BattleScreen().FindCloseTarget(cell, kUNIT_TYPE::Enemy, true), &hero);

    Until([&] { return hero.IsState(kSTATE::Dead); }, 0.2f);
    EXPECT_TRUE(BattleGrid().IsMoveAble(hero.GetMatrixData()));
    EXPECT_FALSE(hero.GetNode().IsActive());
}

TEST_F(HeroTest, AReviveEndsTheGhost) {
    HeroUnit& hero = Hero(kHERO::Purple);
    Kill(hero);
    hero.EnableGhostMode(2);
    Wait(1);
    hero.Revive();
    // Runs past the moment at which the ghost would have faded, which would otherwise leave the
    // hero dead.
    Wait(3);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_FALSE(hero.IsGhost());
    EXPECT_GT(hero.GetData()->Hp, 0);
}

TEST_F(HeroTest, EachKindOfHasteShortensOnlyItsOwnCountdown) {
    HeroUnit& hero = Hero(kHERO::Blue);
    Kill(hero);
    Battle().HeroDecreaseCooldownDelay(1000, {hero.GetInstanceID()});
    Wait(1);
    EXPECT_FALSE(hero.IsAlive());
    Battle().HeroDecreaseReviveDelay(1000, {hero.GetInstanceID()});
    Step(2);
    EXPECT_TRUE(hero.IsAlive());
}

using HeroBuffTest = BattleTest;

TEST_F(HeroBuffTest, TheHealthTriggerFiresAtFiftyHitPointsAndOnlyOnTheWayDown) {
    // From level 40 the Blue hero answers it with a shield.
    StartBattle(1, 1, R"({"TUTORIAL": true, "HERO": [{"INDEX": 1, "LEVEL": 40}]})");
    HeroUnit& hero = Hero(kHERO::Blue);
    BaseUnitData& data = *hero.GetData();
    data.CriticalRate = 0;
    const auto isShieldedAfter = [&](int damage) {
        hero.Damage(damage);
        // Reads the shield and clears it in one go; left in place, it would stop the next blow.
        return std::exchange(data.ShieldTime, 0) > 0;
    };
    // The three blows leave 51, 50 and 49 hit points: only the one that arrives at 50 sets it off.
    EXPECT_FALSE(isShieldedAfter(data.Hp - 51));
    EXPECT_TRUE(isShieldedAfter(1));
    EXPECT_FALSE(isShieldedAfter(1));
}

TEST_F(HeroBuffTest, ARepeatingBuffCountsOnlyTheTimeInWhichItsHeroFights) {
    // From level 5 the Blue hero drops an icicle every three seconds.
    StartFight(1, 1, R"({"TUTORIAL": true, "HERO": [{"INDEX": 1, "LEVEL": 5}]})");
    RemoveEnemies();
    const auto isFalling = [&] { return IsActive("BlueBuffSkill1"); };
    EXPECT_NEAR(SecondsUntil(isFalling), 3, kFEW_FRAMES);

    Wait(1);
    Hero(kHERO::Blue).SetState(kSTATE::Ready);
    Wait(5.5f);
    Hero(kHERO::Blue).Search();
    // One of the three seconds passed before the pause, so two remain. Had the 5.5 s counted as
    // well, 6.5 s would have gone by and the wait would be 2.5 s.
    EXPECT_NEAR(SecondsUntil(isFalling), 2, kFEW_FRAMES);
}

}  // namespace
}  // namespace game
