#pragma once

#include <string>

#include "framework/core/s_layer.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace Kelvarine {

/// A short message that shows itself, plays its clip and goes back to its pool.
class UIToast final : public SLayer {
public:
    using SLayer::Show;
    /// The delay is in game time.
    void Show(const std::string& text, float delay);
    void Show(int textCode, float delay, bool useLocalData);

    /// Called by the clip at its end.
    void EndCallback() { DisposeObject(); }
    void DisposeObject() override;

private:
    Routine ShowRootAfter(float delay);

    float kPADDING = 0;  // of the background, above and below the text
    Ref<Label> m_LabelText;
    Ref<Sprite> m_SpriteBG;
    Ref<Node> m_Root;

    BOOST_DESCRIBE_CLASS(UIToast, (SLayer), (EndCallback), (), (kPADDING, m_LabelText, m_SpriteBG, m_Root))
};

}  // namespace Kelvarine
