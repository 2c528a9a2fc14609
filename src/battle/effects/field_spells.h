#pragma once

#include "framework/core/s_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A wave ability that covers the whole field, and takes a share of every enemy's full health.
class FieldSpell : public Kelvarine::SObject {
public:
    void DisposeObject() override { ReturnToPool(); }
    void OnContactEnter(engine::Collider& other) override;

protected:
    /// Shows it, as yet harmless. `damageRate` is in percent.
    void Begin(float damageRate);

    engine::Ref<engine::Collider> m_Collider;

private:
    float m_DamageRate = 0;

    BOOST_DESCRIBE_CLASS(FieldSpell, (Kelvarine::SObject), (), (m_Collider), ())
};

/// A mist that gathers over the field, and bites when it is thickest.
class BigPoison final : public FieldSpell {
public:
    void UpdateUI(float damageRate) { Begin(damageRate); }

private:
    void PhysicsStep() override;

    float kENABLE_COLLIDER_RATE = 0.8f;  // of the particles' duration
    engine::Ref<engine::ParticleSystem> m_Particle;

    BOOST_DESCRIBE_CLASS(BigPoison, (FieldSpell), (), (), (kENABLE_COLLIDER_RATE, m_Particle))
};

/// A shower of the hero's own falling rocks. They are for the eye: the blow is struck everywhere at once.
class Meteor final : public FieldSpell {
public:
    void UpdateUI(int heroIndex, float damageRate);

private:
    engine::Routine MakeMetoer(int heroIndex);

    int kROCK_COUNT = 2;
    engine::Vec2 kROCK_AREA_MIN{-300, 0};
    engine::Vec2 kROCK_AREA_MAX{300, 300};
    float kENABLE_COLLIDER_TIME = 1;

    BOOST_DESCRIBE_CLASS(Meteor, (FieldSpell), (), (),
                         (kROCK_COUNT, kROCK_AREA_MIN, kROCK_AREA_MAX, kENABLE_COLLIDER_TIME))
};

}  // namespace game
