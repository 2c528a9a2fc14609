#pragma once

#include <functional>
#include <vector>

#include "framework/core/pool_manager.h"
#include "widgets/grid.h"

namespace game {

/// Takes a slot from its pool for each of the rows, hands its UpdateUI what `project` makes of the row, and lays the
/// grid out. The slots are added to `slots`, whose owner gives them back.
template <class Slot, class Projection = std::identity>
void FillGrid(widgets::Grid& grid, std::vector<Kelvarine::Lease<Slot>>& slots, const auto& rows,
              Projection project = {}) {
    for (const auto& row : rows) {
        slots.emplace_back(Kelvarine::PoolManager::Instance().Pop<Slot>(&grid.GetNode()));
        slots.back()->UpdateUI(std::invoke(project, row));
    }
    grid.Reposition();
}

}  // namespace game
