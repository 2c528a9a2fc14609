#include "engine/scene/register.h"
#include "framework/core/s_layer.h"

namespace game {

using namespace Kelvarine;

/// A figure that turns up on the field after a wave, a moment before its screen, and stays until the next wave.
class UIVisitor : public SLayer {
public:
    void Initialization() override {
        SLayer::Initialization();
        IsEscapeEvent = IsTopCheckable = false;
    }

    BOOST_DESCRIBE_CLASS(UIVisitor, (SLayer), (), (), ())
};

class UIDealerUnit final : public UIVisitor {
    BOOST_DESCRIBE_CLASS(UIDealerUnit, (UIVisitor), (), (), ())
};

class UIBonusUnit final : public UIVisitor {
    BOOST_DESCRIBE_CLASS(UIBonusUnit, (UIVisitor), (), (), ())
};

REGISTER_COMPONENT(UIDealerUnit);
REGISTER_COMPONENT(UIBonusUnit);

}  // namespace game
