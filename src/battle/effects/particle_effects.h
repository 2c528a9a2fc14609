#pragma once

#include <optional>

#include "framework/core/s_object.h"
#include "framework/sound/sounds.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A flourish that goes back to its pool when its particles have played.
class ParticleEffect : public Kelvarine::SObject {
public:
    explicit ParticleEffect(std::optional<Kelvarine::kSOUND_EFFECT> sound = {}) : m_Sound(sound) {}

    void Show() override;
    void DisposeObject() override { ReturnToPool(); }

private:
    void FrameStep() override;

    engine::Ref<engine::ParticleSystem> m_Particle;
    std::optional<Kelvarine::kSOUND_EFFECT> m_Sound;

    BOOST_DESCRIBE_CLASS(ParticleEffect, (Kelvarine::SObject), (), (), (m_Particle))
};

/// On a unit that was healed.
class Heal final : public ParticleEffect {
public:
    Heal() : ParticleEffect(Kelvarine::kSOUND_EFFECT::Heal) {}

    BOOST_DESCRIBE_CLASS(Heal, (ParticleEffect), (), (), ())
};

/// On a hero whose attack was raised.
class AttackBuff final : public ParticleEffect {
public:
    AttackBuff() : ParticleEffect(Kelvarine::kSOUND_EFFECT::AtkBuff) {}

    BOOST_DESCRIBE_CLASS(AttackBuff, (ParticleEffect), (), (), ())
};

/// On a hero whose skill damage was raised.
class SkillBuff final : public ParticleEffect {
public:
    SkillBuff() : ParticleEffect(Kelvarine::kSOUND_EFFECT::AtkBuff) {}

    BOOST_DESCRIBE_CLASS(SkillBuff, (ParticleEffect), (), (), ())
};

/// The debris that flies where something has fallen from the sky.
class Rock final : public ParticleEffect {
    BOOST_DESCRIBE_CLASS(Rock, (ParticleEffect), (), (), ())
};

/// The burst over an enemy's grave.
class Death final : public ParticleEffect {
    BOOST_DESCRIBE_CLASS(Death, (ParticleEffect), (), (), ())
};

/// The flames on a hero in a frenzy. They burn until the hero disposes them.
class Arousal final : public Kelvarine::SObject {
public:
    void DisposeObject() override { ReturnToPool(); }

    BOOST_DESCRIBE_CLASS(Arousal, (Kelvarine::SObject), (), (), ())
};

}  // namespace game
