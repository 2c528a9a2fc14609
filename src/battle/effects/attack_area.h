#pragma once

#include "engine/scene/collider.h"

namespace game {

/// How far a unit shoots. Only the collider's bounds are asked, so a template leaves it switched off.
class AttackArea final : public engine::Component {
public:
    bool IsAttackArea(const engine::Rect& bounds) const;

private:
    engine::Ref<engine::Collider> m_Collider;

    BOOST_DESCRIBE_CLASS(AttackArea, (engine::Component), (), (), (m_Collider))
};

}  // namespace game
