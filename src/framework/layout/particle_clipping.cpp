#include "framework/layout/particle_clipping.h"

#include "engine/draw/particle_system.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "widgets/panel.h"
#include "widgets/scroll_view.h"

namespace Kelvarine {

REGISTER_COMPONENT(ParticleClipping);

void ParticleClipping::OnEnable() {
    const Node* parent = GetNode().Parent();
    const ScrollView* view = parent ? parent->GetComponentInParents<ScrollView>() : nullptr;
    if (!view || !m_Renderer) return;

    // In world units, of which the design screen is two high. Across, the effect may use the whole screen; up and
    // down, the window of the list, which stays put while the list's own node scrolls.
    const Vec2 screen = GameManager::Instance().GameScreenSize;
    const float halfWidth = screen.x / screen.y;
    const Affine& list = view->GetNode().World();
    const float middle = list.Point({0, view->GetPanel().clipOffset.y + m_ScrollViewCenter.y}).y;
    const float halfHeight = 0.5f * m_ScrollViewSize.y * Length(list.y);
    m_Renderer->SetClipArea(Rect{{-halfWidth, middle - halfHeight}, {halfWidth, middle + halfHeight}});
    Destroy();
}

}  // namespace Kelvarine
