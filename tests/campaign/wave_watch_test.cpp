#include "campaign/wave_watch.h"

#include "support/battle_test.h"

namespace campaign {
namespace {

using namespace game;
using CampaignWaveWatch = BattleTest;

TEST_F(CampaignWaveWatch, TimesTwoLivingUnitsOnOneCellUntilOneLeaves) {
    StartBattle();  // nobody moves before the wave starts
    RemoveEnemies();
    EnemyUnit& knight = PlaceDummy(2, 2);
    HeroUnit& hero = Hero(kHERO::Blue);
    const MatrixData home = hero.GetMatrixData();

    hero.GetMatrixData() = knight.GetMatrixData();
    WaveWatch watch;
    Wait(1);
    watch.Look();
    Wait(1);
    watch.Look();
    EXPECT_FLOAT_EQ(watch.GetEntry().longestShare, 2);
    EXPECT_EQ(watch.GetEntry().sharers, "HeroUnit and EnemyKnight");

    // A pair that parts and meets again is timed afresh, and neither the dead nor those off the grid share a cell.
    hero.GetMatrixData() = home;
    watch.Look();
    hero.GetMatrixData() = knight.GetMatrixData();
    watch.Look();
    Wait(1.5f);
    watch.Look();
    knight.SetState(kSTATE::Dead);
    Wait(1);
    watch.Look();

    HeroUnit& other = Hero(kHERO::Red);
    other.GetMatrixData() = hero.GetMatrixData();
    watch.Look();
    Wait(1.5f);
    watch.Look();
    other.GetMatrixData() = hero.GetMatrixData() = {-1, -1};
    Wait(1);
    watch.Look();
    EXPECT_FLOAT_EQ(watch.GetEntry().longestShare, 2);
}

}  // namespace
}  // namespace campaign
