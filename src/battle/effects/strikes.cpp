/*
 * Deals a strike's stored damage to every victim that touches its collider; unlike a shot, it is
 * not used up by a hit. The setters store the damage before Show, so that no contact can read the
 * damage of an earlier use.
 */
#include "battle/effects/strikes.h"

#include "battle/manager/battle_pools.h"
#include "battle/units/base_unit.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BulletSuperPetB);
REGISTER_COMPONENT(BossEarthquake);
REGISTER_COMPONENT(BossLightning);

REGISTER_BATTLE_POOL(BulletSuperPetB, Constants::kPREFAB_UNIT_BULLET_SUPET_PET_B, 1);
REGISTER_BATTLE_POOL(BossEarthquake, Constants::kPREFAB_UNIT_ENEMY_BOSS_EARTHQUAKE, 1);
REGISTER_BATTLE_POOL(BossLightning, Constants::kPREFAB_UNIT_ENEMY_BOSS_LIGHTNING, 1);

void Strike::OnContactEnter(engine::Collider& other) {
    if (BaseUnit* victim = FindVictim(other)) victim->Damage(m_Damage);
}

void BulletSuperPetB::UpdateBullet(const engine::Node&, int damage) {
    m_Damage = damage;
    Show();
}

void BossStrike::UpdateEffect(const BaseUnit& target, int damage) {
    // One above the target's own depth, read once at the start.
    m_Panel->depth = target.GetDepth() + 1;
    m_Damage = damage;
    Show();
}

}  // namespace game
