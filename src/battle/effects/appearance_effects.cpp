/*
 * Plays a pooled effect and tells its waiter when it ends: Start keeps the callback, and
 * DisposeObject fires it.
 */
#include "battle/effects/appearance_effects.h"

#include "battle/manager/battle_pools.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BossTeleport);
REGISTER_COMPONENT(PetSummonEffect);
REGISTER_COMPONENT(DestroySummon);

REGISTER_BATTLE_POOL(BossTeleport, Constants::kPREFAB_UNIT_ENEMY_BOSS_TELEPORT, 1);
REGISTER_BATTLE_POOL(PetSummonEffect, Constants::kPREFAB_UNIT_PET_SUMMON_EFFECT, 1);
REGISTER_BATTLE_POOL(DestroySummon, Constants::kPREFAB_UNIT_DESTROY_SUMMON, 1);

void AppearanceEffect::Start(int depth, engine::Action endCallback) {
    SetDepth(depth);
    m_EndCallback = std::move(endCallback);
    Show();
}

void AppearanceEffect::DisposeObject() {
    // Taken out first and called last, so the callback may start this same copy again without its
    // new callback being wiped.
    const engine::Action endCallback = std::exchange(m_EndCallback, nullptr);
    ReturnToPool();
    if (endCallback) endCallback();
}

}  // namespace game
