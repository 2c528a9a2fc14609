#pragma once

#include "battle/effects/hazard.h"
#include "widgets/panel.h"

namespace game {

/// Comes down on one place and hurts everybody there. Its clip switches the collider on at the moment of impact, and
/// disposes it in the end.
class Strike : public Hazard {
public:
    void OnContactEnter(engine::Collider& other) override;

protected:
    using Hazard::Hazard;

    BOOST_DESCRIBE_CLASS(Strike, (Hazard), (), (), ())
};

/// The rock that the golem pet drops on its target.
class BulletSuperPetB final : public Strike {
public:
    BulletSuperPetB() : Strike(kVICTIMS::Enemies) {}

    /// It falls where it was popped, whatever the target.
    void UpdateBullet(const engine::Node& target, int damage);

    BOOST_DESCRIBE_CLASS(BulletSuperPetB, (Strike), (), (), ())
};

/// A boss's blow from afar, drawn just in front of its target.
class BossStrike : public Strike {
public:
    void UpdateEffect(const BaseUnit& target, int damage);

protected:
    BossStrike() : Strike(kVICTIMS::Heroes) {}

private:
    engine::Ref<widgets::Panel> m_Panel;

    BOOST_DESCRIBE_CLASS(BossStrike, (Strike), (), (), (m_Panel))
};

class BossEarthquake final : public BossStrike {
    BOOST_DESCRIBE_CLASS(BossEarthquake, (BossStrike), (), (), ())
};

class BossLightning final : public BossStrike {
    BOOST_DESCRIBE_CLASS(BossLightning, (BossStrike), (), (), ())
};

}  // namespace game
