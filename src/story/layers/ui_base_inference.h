#pragma once

#include "story/layers/ui_base_vn_layer.h"

namespace Kelvarine {

/// Asks the reader to touch the right spot of the picture, and holds the episode until the game hides it.
class UIBaseInference : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    void FinishDirection() override {}
    /// `time` is the line's limit, for a game that keeps one.
    virtual void UpdateUI(float time, const std::vector<VNInferenceData>& list);
    virtual void OnSelected(int /*index*/) {}

protected:
    void PhysicsStep() override { TestRelease(); }
    void FrameStep() override;

    std::vector<VNInferenceData> m_List;

private:
    void TestRelease();

    BOOST_DESCRIBE_CLASS(UIBaseInference, (UIBaseVNLayer), (), (), ())
};

}  // namespace Kelvarine
