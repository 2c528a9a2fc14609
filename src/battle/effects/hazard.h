#pragma once

#include "framework/core/s_object.h"

namespace game {

class BaseUnit;

/// Something that a unit sends out to hurt whomever it touches on the other side. Its sender starts it and forgets it.
class Hazard : public Kelvarine::SObject {
public:
    void DisposeObject() override { ReturnToPool(); }

protected:
    enum class kVICTIMS {
        Enemies,
        /// The heroes and all who can be hurt at their side.
        Heroes,
        HeroesButGhosts
    };

    explicit Hazard(kVICTIMS victims) : m_Victims(victims) {}

    /// The living unit behind that collider, if it is one that this can hurt.
    BaseUnit* FindVictim(const engine::Collider& other) const;

    int m_Damage = 0;

private:
    const kVICTIMS m_Victims;

    BOOST_DESCRIBE_CLASS(Hazard, (Kelvarine::SObject), (), (), ())
};

}  // namespace game
