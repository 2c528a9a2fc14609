#pragma once

#include "framework/core/s_object.h"
#include "widgets/panel.h"

namespace game {

/// One block of the wall behind which a boss hides. Nobody walks through it, but shots and skills pass. It stands until
/// the wave is over.
class BossShield final : public Kelvarine::SObject {
public:
    /// Raises a block in every column, three rows ahead of the heroes' line.
    static void RaiseWall(engine::Node& boss);

    void UpdateUI(int row, int col);
    void DisposeObject() override { ReturnToPool(); }

private:
    engine::Ref<widgets::Panel> m_Panel;

    BOOST_DESCRIBE_CLASS(BossShield, (Kelvarine::SObject), (), (), (m_Panel))
};

}  // namespace game
