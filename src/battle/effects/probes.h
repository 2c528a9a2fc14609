#pragma once

#include <functional>

#include "framework/core/s_object.h"

namespace game {

/// An unseen area that reports the instance id of each enemy inside it, and is gone after that one contact pass.
class EnemyProbe : public Kelvarine::SObject {
public:
    /// Starts the probe, where it stands.
    void SetCallback(std::function<void(int)> callback);
    void DisposeObject() override;
    void OnContactEnter(engine::Collider& other) override;

private:
    void PhysicsStep() override { DisposeObject(); }

    std::function<void(int)> m_EnterCallback;

    BOOST_DESCRIBE_CLASS(EnemyProbe, (Kelvarine::SObject), (), (), ())
};

/// A circle around a hero.
class EnemyAroundHeroArea final : public EnemyProbe {
    BOOST_DESCRIBE_CLASS(EnemyAroundHeroArea, (EnemyProbe), (), (), ())
};

/// The lane in front of a hero.
class CheckHeroAheadArea final : public EnemyProbe {
    BOOST_DESCRIBE_CLASS(CheckHeroAheadArea, (EnemyProbe), (), (), ())
};

/// The part of the field where a buff that strikes at random may land. It is never shown.
class CheckRandomArea final : public Kelvarine::SObject {
public:
    engine::Vec2 GetRandomPosition() const;
    void DisposeObject() override { ReturnToPool(); }

private:
    engine::Ref<engine::Collider> m_Collider;

    BOOST_DESCRIBE_CLASS(CheckRandomArea, (Kelvarine::SObject), (), (), (m_Collider))
};

}  // namespace game
