/*
 * Registers both upgrade effects as components and gives each a pool with its own prefab, from
 * which UIUpgradeSlot::Celebrate pops the row's effect.
 */
#include "lobby/upgrade/upgrade_effects.h"

#include "battle/manager/battle_pools.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(UIUpgradeSlotEffect);
REGISTER_BATTLE_POOL(UIUpgradeSlotEffect, Constants::kPREFAB_UI_LOBBY_UPGRADE_SLOT_EFFECT, 1);

REGISTER_COMPONENT(UIUpgradeSkillEffect);
REGISTER_BATTLE_POOL(UIUpgradeSkillEffect, Constants::kPREFAB_UI_LOBBY_UPGRADE_SKILL_EFFECT, 1);

}  // namespace game
