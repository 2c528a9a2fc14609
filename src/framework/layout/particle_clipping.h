#pragma once

#include "framework/core/s_object.h"

namespace engine {
class ParticleSystem;
}

namespace Kelvarine {

/// Cuts a particle effect to the window of the scroll view that holds it, and then removes itself. A pooled effect
/// that is not in a scroll view yet tries again whenever it is shown.
class ParticleClipping final : public SObject {
public:
    void DisposeObject() override {}

private:
    void OnEnable() override;

    Ref<ParticleSystem> m_Renderer;
    Vec2 m_ScrollViewCenter{0};
    Vec2 m_ScrollViewSize{0};

    BOOST_DESCRIBE_CLASS(ParticleClipping, (SObject), (), (), (m_Renderer, m_ScrollViewCenter, m_ScrollViewSize))
};

}  // namespace Kelvarine
