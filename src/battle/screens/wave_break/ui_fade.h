#pragma once

#include "framework/core/s_layer.h"
#include "widgets/sprite.h"

namespace game {

using namespace Kelvarine;

/// Darkens the screen between two waves, and closes itself once it is black.
class UIFade final : public SLayer {
public:
    void Initialization() override;

private:
    void FrameStep() override;

    float kDURING = 1.5f;  // seconds to black
    Ref<Sprite> m_SpriteBG;
    float m_RemainTime = 0;

    BOOST_DESCRIBE_CLASS(UIFade, (SLayer), (), (), (kDURING, m_SpriteBG))
};

}  // namespace game
