/*
 * Sets the depth of a popped tombstone, hands it to LeaveOnField and shows it, with a Death burst
 * if the pool yields one.
 */
#include "battle/units/enemy_tombstone.h"

#include "battle/effects/particle_effects.h"
#include "battle/manager/battle_pools.h"
#include "engine/scene/register.h"
#include "widgets/panel.h"

namespace game {

REGISTER_COMPONENT(EnemyTombstone);
REGISTER_BATTLE_POOL(EnemyTombstone, Constants::kPREFAB_UNIT_ENEMY_TOMBSTONE, 1);

void EnemyTombstone::SetPanelDepth(int depth) {
    m_Panel->depth = depth;
    LeaveOnField(*this);
    if (auto* burst = PopOnField<Death>(GetNode())) burst->Show();
    Show();
}

}  // namespace game
