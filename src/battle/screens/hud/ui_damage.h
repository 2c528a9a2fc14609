#pragma once

#include "engine/animation/animation.h"
#include "framework/core/s_layer.h"
#include "widgets/label.h"

namespace game {

using namespace Kelvarine;

/// The number that springs from a unit when it is hit. It is pooled, and its clip returns it.
class UIDamage final : public SLayer {
public:
    enum class kANIMATION { Damage, CriticalDamage };
    BOOST_DESCRIBE_NESTED_ENUM(kANIMATION, Damage, CriticalDamage)

    /// Take it from the pool under the unit first: it stays there when the unit moves on.
    void UpdateUI(int damage, bool isCritical);
    void DisposeObject() override { ReturnToPool(); }

private:
    Color kDEFAULT_COLOR;
    Color kCRITICAL_COLOR;
    Vec2 kSCATTER{0};  // keeps the numbers of quick hits apart
    Ref<Label> m_Label;
    Ref<engine::Animation> m_Animation;

    BOOST_DESCRIBE_CLASS(UIDamage, (SLayer), (), (), (kDEFAULT_COLOR, kCRITICAL_COLOR, kSCATTER, m_Label, m_Animation))
};

}  // namespace game
