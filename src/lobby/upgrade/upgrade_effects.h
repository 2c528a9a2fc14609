#pragma once

#include "framework/core/s_object.h"

namespace game {

/// The flourish on a hero's row after a level-up. Its clip disposes it.
class UIUpgradeSlotEffect final : public Kelvarine::SObject {
public:
    void DisposeObject() override { ReturnToPool(); }

    BOOST_DESCRIBE_CLASS(UIUpgradeSlotEffect, (Kelvarine::SObject), (), (), ())
};

/// The same on a node of the skill tree.
class UIUpgradeSkillEffect final : public Kelvarine::SObject {
public:
    void DisposeObject() override { ReturnToPool(); }

    BOOST_DESCRIBE_CLASS(UIUpgradeSkillEffect, (Kelvarine::SObject), (), (), ())
};

}  // namespace game
