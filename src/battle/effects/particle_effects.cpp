#include "battle/effects/particle_effects.h"

#include "battle/manager/battle_pools.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/register.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(Heal);
REGISTER_COMPONENT(AttackBuff);
REGISTER_COMPONENT(SkillBuff);
REGISTER_COMPONENT(Rock);
REGISTER_COMPONENT(Death);
REGISTER_COMPONENT(Arousal);
REGISTER_BATTLE_POOL(Heal, Constants::kPREFAB_SKILL_HEAL, 1);
REGISTER_BATTLE_POOL(AttackBuff, Constants::kPREFAB_SKILL_ATTACK_BUFF, 1);
REGISTER_BATTLE_POOL(SkillBuff, Constants::kPREFAB_SKILL_SKILL_BUFF, 1);
REGISTER_BATTLE_POOL(Rock, Constants::kPREFAB_SKILL_ROCK, 1);
REGISTER_BATTLE_POOL(Death, Constants::kPREFAB_UNIT_ENEMY_DEATH, 1);
REGISTER_BATTLE_POOL(Arousal, Constants::kPREFAB_SKILL_AROUSAL, 1);

void ParticleEffect::Show() {
    SObject::Show();
    if (m_Sound) Kelvarine::PlayEffect(*m_Sound);
    // On a fallen hero it would wait unseen, and go off at the revive with all the others that came meanwhile.
    if (!GetNode().IsActive()) DisposeObject();
}

void ParticleEffect::FrameStep() {
    if (!m_Particle->IsPlaying()) DisposeObject();
}

}  // namespace game
