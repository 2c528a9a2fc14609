#pragma once

#include "battle/units/enemy_unit.h"

namespace game {

/// The bubble around a shielded hero. It only shows the protection, which the unit counts for itself.
class Shield final : public Kelvarine::SObject {
public:
    void UpdateData(BaseUnit* target, float time);
    void DisposeObject() override;

private:
    void PhysicsStep() override;

    /// The bubble bursts, and the clip's end disposes it.
    engine::Ref<engine::Animation> m_Animation;
    engine::Ref<widgets::Sprite> m_SpriteOfFirstFrame;
    float m_Duration = 0;
    Kelvarine::Lease<BaseUnit> m_Hero;

    BOOST_DESCRIBE_CLASS(Shield, (Kelvarine::SObject), (), (), (m_Animation, m_SpriteOfFirstFrame))
};

/// The stars over a stunned enemy. It hangs on that enemy, and so may be hidden with it while time is left.
class GroggyDebuff final : public Kelvarine::SObject {
public:
    void SetTime(float duration);
    void DisposeObject() override;

private:
    static constexpr float kNOT_IN_USE = -1;

    void FrameStep() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_Duration = kNOT_IN_USE;
    bool m_IsNeedReturn = false;

    BOOST_DESCRIBE_CLASS(GroggyDebuff, (Kelvarine::SObject), (), (), ())
};

/// A buff's poison: it follows an enemy and hurts it once a second.
class Poison final : public Kelvarine::SObject {
public:
    /// `duration` is in seconds, or kLIMITED_DURATION.
    void UpdateData(EnemyUnit* target, int damage, float duration);
    void DisposeObject() override;

private:
    void FrameStep() override;

    float m_Duration = 0;
    float m_Tick = 0;
    int m_Damage = 0;
    Kelvarine::Lease<EnemyUnit> m_Target;

    BOOST_DESCRIBE_CLASS(Poison, (Kelvarine::SObject), (), (), ())
};

}  // namespace game
