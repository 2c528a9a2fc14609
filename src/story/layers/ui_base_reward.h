#pragma once

#include "story/layers/ui_base_vn_layer.h"

namespace Kelvarine {

/// Shows a line's reward, and holds the episode until the game calls FinishDirection.
class UIBaseReward : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    void FinishDirection() override;
    virtual void UpdateUI(const VNRewardData& data);

protected:
    std::optional<VNRewardData> m_Data;

    BOOST_DESCRIBE_CLASS(UIBaseReward, (UIBaseVNLayer), (), (), ())
};

}  // namespace Kelvarine
