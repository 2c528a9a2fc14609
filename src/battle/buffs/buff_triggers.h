#pragma once

#include "framework/core/s_object.h"

namespace game {

/// What a hero's colour buff puts on the field. It carries one damage figure, worked out when the buff fired.
class ColorBuff : public Kelvarine::SObject {
public:
    /// Starts it, where it stands.
    virtual void UpdateData(int damage);
    void DisposeObject() override { ReturnToPool(); }

protected:
    int m_Damage = 0;

    BOOST_DESCRIBE_CLASS(ColorBuff, (Kelvarine::SObject), (), (), ())
};

/// Hurts each enemy that its collider meets.
class BaseBuffTrigger : public ColorBuff {
public:
    void OnContactEnter(engine::Collider& other) override;

    BOOST_DESCRIBE_CLASS(BaseBuffTrigger, (ColorBuff), (), (), ())
};

/// A single blow. Its clip switches the collider on, and disposes it at the end. With no damage it is only for show.
class BaseBuffAnimationTrigger : public BaseBuffTrigger {
public:
    void UpdateData(int damage) override;
    void OnContactEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Collider> m_Collider;

    BOOST_DESCRIBE_CLASS(BaseBuffAnimationTrigger, (BaseBuffTrigger), (), (), (m_Collider))
};

/// A blow that falls from the sky, and throws up debris when its clip says that it has landed.
class FallingBuff : public BaseBuffAnimationTrigger {
    void __Show_Rock__();

    BOOST_DESCRIBE_CLASS(FallingBuff, (BaseBuffAnimationTrigger), (), (), (__Show_Rock__))
};

}  // namespace game
