#include "battle/units/base_unit.h"
#include "data/enumerations.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"

namespace game {

/// The doorway at the end of the walk-out: the heroes and their evil allies vanish as they step through it.
class UIDoor final : public engine::Component {
public:
    void OnContactEnter(engine::Collider& other) override {
        if (!other.HasTag(kTAG::Hero) && !other.HasTag(kTAG::Evil)) return;
        BaseUnit* unit = other.GetComponent<BaseUnit>();
        if (unit && (unit->IsUnitType(kUNIT_TYPE::Hero) || unit->IsUnitType(kUNIT_TYPE::Evil))) unit->Hide();
    }

    BOOST_DESCRIBE_CLASS(UIDoor, (engine::Component), (), (), ())
};

REGISTER_COMPONENT(UIDoor);

}  // namespace game
