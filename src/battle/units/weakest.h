#pragma once

#include <algorithm>

#include "battle/manager/in_game_manager.h"

namespace game {

/// Whom a healer tends: the living T with the fewest hit points, hurt or not; of equals, the one registered first.
template <class T>
T* FindWeakest() {
    const std::vector<T*> living = InGameManager::Instance().FindUnitOfNotState<T>(kUNIT_STATE::Dead);
    return living.empty() ? nullptr : std::ranges::min(living, {}, [](const T* unit) { return unit->GetData()->Hp; });
}

}  // namespace game
