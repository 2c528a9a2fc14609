/*
 * Decides whom a hazard may hurt. The collider's tag settles the side first; the unit behind it
 * must then exist and be alive, and HeroesButGhosts also rules out ghosts.
 */
#include "battle/effects/hazard.h"

#include "battle/units/base_unit.h"
#include "data/enumerations.h"
#include "engine/scene/collider.h"

namespace game {

BaseUnit* Hazard::FindVictim(const engine::Collider& other) const {
    const bool isOpposed = m_Victims == kVICTIMS::Enemies ? other.HasTag(kTAG::Enemy)
                                                          : other.HasTag(kTAG::Hero) || other.HasTag(kTAG::Evil);
    BaseUnit* unit = isOpposed ? other.GetComponent<BaseUnit>() : nullptr;
    if (!unit || !unit->IsAlive()) return nullptr;
    return m_Victims == kVICTIMS::HeroesButGhosts && unit->IsGhost() ? nullptr : unit;
}

}  // namespace game
