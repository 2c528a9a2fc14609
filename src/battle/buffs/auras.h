#pragma once

#include "battle/buffs/buff_triggers.h"
#include "battle/units/base_unit.h"

namespace game {

/// Follows a unit, and hits the enemies near it once a second. A pulse is the collider switched on for one step.
class Aura : public BaseBuffTrigger {
public:
    using BaseBuffTrigger::UpdateData;
    /// `time` is in seconds, or kLIMITED_DURATION.
    void UpdateData(BaseUnit* target, int damage, float time);
    void DisposeObject() override;

protected:
    /// Moves onto the unit, and tells whether another second is over. An aura whose unit is gone goes too; one whose
    /// unit is hidden with the battle waits for it.
    bool Follow();

    engine::Ref<engine::Collider> m_Collider;
    float m_Duration = 0;
    /// Its time is up, and it only has to leave.
    bool m_IsDispose = false;

private:
    float m_Tick = 0;
    Kelvarine::Lease<BaseUnit> m_Target;

    BOOST_DESCRIBE_CLASS(Aura, (BaseBuffTrigger), (), (m_Collider), ())
};

/// An aura that does not just vanish: its animator plays an ending, and disposes it.
class BaseBuffAnimatorTrigger : public Aura {
protected:
    void PlayEnding();

private:
    static constexpr std::string_view kEND_ANIMATION_TRIGGER = "EndAnimation";

    engine::Ref<engine::Animator> m_Animator;

    BOOST_DESCRIBE_CLASS(BaseBuffAnimatorTrigger, (Aura), (), (), (m_Animator))
};

/// The frost around a hero. Its last second ends in melting away, not in a pulse.
class BlueBuffSkill2 final : public BaseBuffAnimatorTrigger {
    void PhysicsStep() override;

    BOOST_DESCRIBE_CLASS(BlueBuffSkill2, (BaseBuffAnimatorTrigger), (), (), ())
};

/// The king's brand on an enemy. It pulses in its last second too.
class YellowBuffSkill3 final : public Aura {
    void PhysicsStep() override;

    BOOST_DESCRIBE_CLASS(YellowBuffSkill3, (Aura), (), (), ())
};

}  // namespace game
