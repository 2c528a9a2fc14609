/*
 * Tells whether a rectangle overlaps the bounds of the area's own collider.
 */
#include "battle/effects/attack_area.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(AttackArea);

bool AttackArea::IsAttackArea(const engine::Rect& bounds) const {
    return m_Collider->Bounds().Intersects(bounds);
}

}  // namespace game
