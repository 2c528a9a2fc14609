/*
 * Fires pooled shots, strikes and rifts across a real battlefield and measures the damage they
 * leave. SetUp clears the field down to one hero and one dummy in the same column, so a shot from
 * the top meets the dummy first. The tests launch something, let Land wait for its return to the
 * pool, and then compare the health lost on both sides.
 */
#include "battle/effects/shots.h"

#include "battle/effects/appearance_effects.h"
#include "battle/effects/strikes.h"
#include "data/constants.h"
#include "support/battle_test.h"

namespace game {
namespace {

/// A hero who stands still on row 7, and a dummy in its column on row 4.
class ShotsTest : public BattleTest {
protected:
    static constexpr int kDAMAGE = 7;

    void SetUp() override {
        StartFight();
        m_Hero = &KeepOnly(kHERO::Blue);
        RemoveEnemies();
        Toughen(*m_Hero);
        m_Hero->Reposition();
        m_Dummy = &PlaceDummy(4, Column());
    }

    // Reads the home cell and not the node's position, so the answer stays the same when a test
    // moves the hero's node.
    int Column() const { return m_Hero->GetFirstMatrixData().COL; }

    /// From the top of the column, down through the dummy and then the hero.
    game::Shot& Fire(const char* path) {
        game::Shot& shot = *GetPoolObject<game::Shot>(path, Battle().UIRoot());
        shot.GetNode().SetLocalPosition(BattleGrid().GetPosition({0, Column()}));
        // The hero is the target even for shots that hurt enemies: they fly down the same column
        // and meet the dummy on the way.
        shot.UpdateBullet(m_Hero->GetNode(), kDAMAGE);
        return shot;
    }
    void Land(const Kelvarine::SObject& object) {
        Until([&] { return object.IsInPool(); }, 10);
    }

    HeroUnit* m_Hero = nullptr;
    EnemyUnit* m_Dummy = nullptr;
};

TEST_F(ShotsTest, EachHurtsOnlyTheOtherSideAndOnlyDragonFireHurtsAGhost) {
    const struct {
        const char* path;
        int toEnemy, toHero, toGhost;
    } cases[] = {
        {Constants::kPREFAB_UI_ARROW, 0, kDAMAGE, 0},
        {Constants::kPREFAB_UI_BULLET, 0, kDAMAGE, 0},
        {Constants::kPREFAB_UNIT_DRAGON_ENEMY_BALL, 0, kDAMAGE, kDAMAGE},
        {Constants::kPREFAB_UI_EVIL_ARROW, kDAMAGE, 0, 0},
        {Constants::kPREFAB_UI_DRAGON_BALL, kDAMAGE, 0, 0},
    };
    for (const auto& shot : cases) {
        for (const bool isGhost : {false, true}) {
            SCOPED_TRACE(std::string(shot.path) + (isGhost ? " at a ghost" : ""));
            // The expected damage is that of a single shot, so both units start each round with
            // their health restored.
            Toughen(*m_Hero);
            Toughen(*m_Dummy);
            // A ghost time of 100 is meant to outlast the flight, and 0 makes the hero solid again
            // after the round before.
            m_Hero->GetData()->GhostTime = isGhost ? 100 : 0;
            Land(Fire(shot.path));
            EXPECT_EQ(DamageTaken(*m_Dummy), shot.toEnemy);
            EXPECT_EQ(DamageTaken(*m_Hero), isGhost ? shot.toGhost : shot.toHero);
        }
    }
}

TEST_F(ShotsTest, OnePassesTheFallenAndStopsInTheFirstWhoStands) {
    // From row 0 the arrow meets the fallen dummy on row 1, then the standing one on row 4, which
    // must shield the one on row 5.
    EnemyUnit& fallen = PlaceDummy(1, Column());
    EnemyUnit& behind = PlaceDummy(5, Column());
    Kill(fallen);
    Land(Fire(Constants::kPREFAB_UI_EVIL_ARROW));
    EXPECT_EQ(DamageTaken(*m_Dummy), kDAMAGE);
    EXPECT_EQ(DamageTaken(behind), 0);
}

TEST_F(ShotsTest, OneDoesNotFollowItsTargetAndEndsAtTheBorder) {
    const game::Shot& arrow = Fire(Constants::kPREFAB_UI_ARROW);
    // Five columns on, wrapped round the ten-column grid, is another column wherever the hero
    // stands: 7 becomes 2.
    m_Hero->GetNode().SetLocalPosition(BattleGrid().GetPosition({7, (Column() + 5) % 10}));
    Land(arrow);
    EXPECT_EQ(DamageTaken(*m_Hero), 0);
}

TEST_F(ShotsTest, TheAlliedDragonsFireTakesAShareOfFullHealth) {
    auto& ball = *PopOnField<EvilDragonBall>(m_Hero->GetNode());
    ball.UpdateBullet(m_Dummy->GetNode().WorldPosition());
    Land(ball);
    const double percent = Battle().GetBuffSkillData(Constants::kRELIC_EVIL_BOSS)->INFO.front().VALUE;
    // The relic's value is a percentage of full health, and the tolerance of 1 leaves room for
    // rounding.
    EXPECT_NEAR(DamageTaken(*m_Dummy), kTOUGH * percent / 100, 1);
}

TEST_F(ShotsTest, AStrikeHitsEverybodyUnderItOnce) {
    EnemyUnit& beside = PlaceDummy(3, Column());
    EnemyUnit& apart = PlaceDummy(2, Column());
    auto& rock = *PopOnField<BulletSuperPetB>(m_Dummy->GetNode());
    rock.UpdateBullet(m_Dummy->GetNode(), kDAMAGE);
    Land(rock);
    // A second hit from the same rock would show here as 14.
    EXPECT_EQ(DamageTaken(*m_Dummy), kDAMAGE);
    EXPECT_EQ(DamageTaken(beside), kDAMAGE);
    EXPECT_EQ(DamageTaken(apart), 0);
}

TEST_F(ShotsTest, ARiftCallsBackOnceForEachUse) {
    // The counters live outside the loop because the callbacks hold references to them. If a
    // reused rift still had its old callback, the first counter would reach 2.
    int calls[2] = {};
    for (int& count : calls) {
        auto& rift = *PopOnField<BossTeleport>(m_Dummy->GetNode());
        rift.UpdateUI(0, [&count] { ++count; });
        Land(rift);
        // Land has already seen the rift in the pool, so this disposes of it once more, which must
        // not call back again.
        rift.DisposeObject();
    }
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
}

}  // namespace
}  // namespace game
