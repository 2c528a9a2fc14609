#pragma once

#include "framework/core/s_object.h"

namespace widgets {
class Panel;
}

namespace game {

/// Marks for a moment where an enemy fell. Its clip returns it to its pool.
class EnemyTombstone final : public Kelvarine::SObject {
public:
    /// Shows it, with a burst, in the place where it was popped.
    void SetPanelDepth(int depth);
    void DisposeObject() override { ReturnToPool(); }

private:
    engine::Ref<widgets::Panel> m_Panel;

    BOOST_DESCRIBE_CLASS(EnemyTombstone, (Kelvarine::SObject), (), (), (m_Panel))
};

}  // namespace game
