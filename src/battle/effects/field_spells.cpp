/*
 * Runs the spells that hurt by a share of health. Begin stores the rate and shows the spell with
 * its collider off, and each spell opens the collider in its own time: BigPoison by the progress
 * of its particles, Meteor from a routine that drops its rocks first. OnContactEnter then works
 * out the damage for each enemy by itself.
 */
#include "battle/effects/field_spells.h"

#include "battle/buffs/color_buffs.h"
#include "battle/effects/targeting.h"
#include "battle/manager/battle_pools.h"
#include "battle/units/enemy_unit.h"
#include "data/arithmetic.h"
#include "engine/core/random.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(BigPoison);
REGISTER_COMPONENT(Meteor);
REGISTER_BATTLE_POOL(BigPoison, Constants::kPREFAB_SKILL_BIG_POISON, 1);
REGISTER_BATTLE_POOL(Meteor, Constants::kPREFAB_SKILL_METEOR, 1);

void FieldSpell::Begin(float damageRate) {
    m_DamageRate = damageRate;
    m_Collider->SetEnabled(false);
    Show();
}

void FieldSpell::OnContactEnter(Collider& other) {
    if (EnemyUnit* enemy = GetTouchedEnemy(other)) {
        // The share is of MaxHp, not of what is left: a rate of 30 takes 60 from an enemy with a
        // MaxHp of 200.
        enemy->Damage(PercentOf(m_DamageRate, static_cast<float>(enemy->GetData()->MaxHp)));
    }
}

void BigPoison::PhysicsStep() {
    if (!m_Particle->IsPlaying()) return DisposeObject();
    // At 0.8, particles that last 5 seconds open the collider after 4, and it stays on until they
    // stop.
    if (m_Particle->Time() / m_Particle->Duration() >= kENABLE_COLLIDER_RATE) m_Collider->SetEnabled(true);
}

void Meteor::UpdateUI(int heroIndex, float damageRate) {
    Begin(damageRate);
    StartRoutine(MakeMetoer(heroIndex));
}

Routine Meteor::MakeMetoer(int heroIndex) {
    for (int i = 0; i < kROCK_COUNT; ++i) {
        const Vec2 position{Random::Float(kROCK_AREA_MIN.x, kROCK_AREA_MAX.x),
                            Random::Float(kROCK_AREA_MIN.y, kROCK_AREA_MAX.y)};
        DropHarmlessRock(heroIndex, position);
        co_await NextFrame{};
    }
    co_await Seconds{kENABLE_COLLIDER_TIME};

    // A frame of game time: a paused frame has no contact pass, and would let the blow fall on nobody.
    m_Collider->SetEnabled(true);
    co_await Seconds{Time::kFRAME};
    m_Collider->SetEnabled(false);
    DisposeObject();
}

}  // namespace game
