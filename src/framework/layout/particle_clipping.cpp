#include "framework/layout/particle_clipping.h"

#include "engine/draw/particle_system.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "widgets/scroll_view.h"

namespace Kelvarine {

REGISTER_COMPONENT(ParticleClipping);

void ParticleClipping::OnEnable() {
    const Node* parent = GetNode().Parent();
    const ScrollView* view = parent ? parent->GetComponentInParents<ScrollView>() : nullptr;
    if (!view || !m_Renderer) return;

    // In world units, of which the design screen is two high.
    const Vec2 screen = GameManager::Instance().GameScreenSize;
    const float halfWidth = screen.x / screen.y;
    const float halfHeight = m_ScrollViewSize.y / screen.y;
    const float shift = (view->GetNode().LocalPosition().y + m_ScrollViewCenter.y) / screen.y;
    m_Renderer->SetClipArea(Rect{{-halfWidth, 0.5f * shift - halfHeight}, {halfWidth, halfHeight + 2 * shift}});
    Destroy();
}

}  // namespace Kelvarine
