#include "campaign/wave_watch.h"

#include "support/battle_test.h"

namespace campaign {
namespace {

using namespace game;
using CampaignWaveWatch = BattleTest;

TEST_F(CampaignWaveWatch, TimesTwoLivingUnitsOnOneCellUntilOneLeaves) {
    // The dummies stand Ready, and the heroes are told to stand still.
    StartFight();
    RemoveEnemies();
    for (HeroUnit* hero : Heroes()) hero->SetState(kSTATE::Idle);
    const MatrixData home = Hero(kHERO::Blue).GetMatrixData();
    EnemyUnit& knight = PlaceDummy(2, 2);

    knight.GetMatrixData() = home;
    WaveWatch watch;
    Wait(1);
    watch.Look();
    Wait(1);
    watch.Look();
    EXPECT_FLOAT_EQ(watch.GetEntry().longestShare, 2);
    EXPECT_EQ(watch.GetEntry().sharers, "EnemyKnight and HeroUnit");

    // A pair that parts and meets again is timed afresh, and neither the dead nor those off the grid share a cell.
    knight.GetMatrixData() = {2, 2};
    watch.Look();
    knight.GetMatrixData() = home;
    watch.Look();
    Wait(1.5f);
    watch.Look();
    knight.SetState(kSTATE::Dead);
    Wait(1);
    watch.Look();

    EnemyUnit& one = PlaceDummy(6, 6);
    EnemyUnit& other = PlaceDummy(6, 7);
    other.GetMatrixData() = one.GetMatrixData();
    watch.Look();
    Wait(1.5f);
    watch.Look();
    one.GetMatrixData() = other.GetMatrixData() = {-1, -1};
    Wait(1);
    watch.Look();
    EXPECT_FLOAT_EQ(watch.GetEntry().longestShare, 2);
}

}  // namespace
}  // namespace campaign
