#pragma once

#include "data/template_paths.h"
#include "framework/core/pool_manager.h"

/// Has InGameManager::Initialization create a class's pool, so that no wave waits for a template to be read. Write it
/// in the class's source file, beside REGISTER_COMPONENT, with the number of copies to make at once:
///
///     REGISTER_BATTLE_POOL(Arrow, Constants::kPREFAB_UI_ARROW, 5);
#define REGISTER_BATTLE_POOL(Class, path, count)           \
    [[maybe_unused]] static const bool kHAS_POOL_##Class = \
        ::game::RegisterBattlePool(path, [] { ::Kelvarine::PoolManager::Instance().Create<Class>(path, count); })

namespace game {

bool RegisterBattlePool(const char* path, void (*create)());

/// Creates the registered pools that do not exist yet.
void CreateBattlePools();

}  // namespace game
