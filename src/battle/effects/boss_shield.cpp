/*
 * Builds a wall across the grid: RaiseWall pops a block for every column, and UpdateUI closes the
 * block's cell to movement and places it there.
 */
#include "battle/effects/boss_shield.h"

#include "battle/grid/path_finder.h"
#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BossShield);
REGISTER_BATTLE_POOL(BossShield, Constants::kPREFAB_UNIT_ENEMY_BOSS_SHIELD, 1);

void BossShield::RaiseWall(engine::Node& boss) {
    // Counted back from MaxRow: with a MaxRow of 10 the wall stands in row 4. Below 6 the row
    // would be negative.
    constexpr int kROWS_FROM_BOTTOM = 6;
    const PathFinder& grid = PathFinder::Instance();
    for (int col = 0; col < grid.MaxCol(); ++col) {
        if (auto* block = PopOnField<BossShield>(boss)) block->UpdateUI(grid.MaxRow() - kROWS_FROM_BOTTOM, col);
    }
}

void BossShield::UpdateUI(int row, int col) {
    InGameManager::Instance().AddEffectObject(this);

    PathFinder& grid = PathFinder::Instance();
    const MatrixData cell{row, col};
    grid.SetMoveAble(cell, false);
    m_Panel->depth = Constants::kPREFAB_DEPTH_UNIT + grid.GetMatrixIndex(cell);
    GetNode().SetLocalPosition(grid.GetPosition(cell));
    Show();
}

}  // namespace game
