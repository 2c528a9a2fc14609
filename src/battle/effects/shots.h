#pragma once

#include "battle/effects/hazard.h"

namespace game {

/// Flies in a straight line, from the node that it was popped under, until it hits somebody or the border around the
/// battlefield. It does not follow its target, so a unit that walks on is missed.
class Shot : public Hazard {
public:
    void UpdateBullet(const engine::Node& target, int damage) { UpdateBullet(target.WorldPosition(), damage); }
    /// Toward a point of the world, and on beyond it.
    void UpdateBullet(engine::Vec2 targetPoint, int damage);

    void OnContactEnter(engine::Collider& other) override;

protected:
    using Hazard::Hazard;

    virtual int GetDamage(const BaseUnit&) const { return m_Damage; }

private:
    void PhysicsStep() override;

    float kMOVE_SPEED = 0.5f;  // world units a second
    /// The picture, drawn flying to the right, which is turned along the flight. A round shot needs none.
    engine::Ref<engine::Node> m_TransOfArrow;
    engine::Vec2 m_Direction{0};

    BOOST_DESCRIBE_CLASS(Shot, (Hazard), (), (), (kMOVE_SPEED, m_TransOfArrow))
};

/// An enemy archer's.
class Arrow final : public Shot {
public:
    Arrow() : Shot(kVICTIMS::HeroesButGhosts) {}
    BOOST_DESCRIBE_CLASS(Arrow, (Shot), (), (), ())
};

/// An enemy wizard's.
class Bullet final : public Shot {
public:
    Bullet() : Shot(kVICTIMS::HeroesButGhosts) {}
    BOOST_DESCRIBE_CLASS(Bullet, (Shot), (), (), ())
};

/// The enemy dragon's fire, which burns even ghosts.
class EnemyDragonBall final : public Shot {
public:
    EnemyDragonBall() : Shot(kVICTIMS::Heroes) {}
    BOOST_DESCRIBE_CLASS(EnemyDragonBall, (Shot), (), (), ())
};

/// An allied archer's.
class EvilArrow final : public Shot {
public:
    EvilArrow() : Shot(kVICTIMS::Enemies) {}
    BOOST_DESCRIBE_CLASS(EvilArrow, (Shot), (), (), ())
};

/// What the baby dragon spits.
class DragonBall final : public Shot {
public:
    DragonBall() : Shot(kVICTIMS::Enemies) {}
    BOOST_DESCRIBE_CLASS(DragonBall, (Shot), (), (), ())
};

/// The allied dragon's fire. It takes a share of its victim's full health, so it is as good in the last stage as in the
/// first.
class EvilDragonBall final : public Shot {
public:
    EvilDragonBall() : Shot(kVICTIMS::Enemies) {}

    void UpdateBullet(engine::Vec2 targetPoint);

private:
    int GetDamage(const BaseUnit& victim) const override;

    float m_AttackRate = 0;

    BOOST_DESCRIBE_CLASS(EvilDragonBall, (Shot), (), (), ())
};

}  // namespace game
