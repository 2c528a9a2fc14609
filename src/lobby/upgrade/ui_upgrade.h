#pragma once

#include <vector>

#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

class UIUpgradeSlot;

/// The heroes' tab: a row for each of the five. While a skill tree is open, only its hero's row stays.
class UIUpgrade final : public SLayer {
public:
    using kNOTIFY = kUPGRADE_NOTIFY;

    void Initialization() override;
    void Show() override;
    void Hide() override;
    void Notify(EnumValue value) override;
    void ReceiveObject(EnumValue value, SObject* object) override;
    void DisposeObject() override;

    void OnTouchHideSkillTree();

private:
    void CreateSlot();
    void RefreshSP();
    void RefreshPrice();
    /// With no row, shows them all.
    void SingleOut(const SObject* row);

    Ref<Grid> m_Grid;
    Ref<Node> m_RootOfHideSkillTree;
    std::vector<Lease<UIUpgradeSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIUpgrade, (SLayer), (OnTouchHideSkillTree), (), (m_Grid, m_RootOfHideSkillTree))
};

}  // namespace game
