/*
 * Finds what lies under the pointer, fits sprites and scroll views to their space, and looks up
 * animation states. The pointer is a screen position, so a camera has to turn it into a world
 * position before colliders can be tested.
 */
#include "engine/animation/animation.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "framework/core/game_manager.h"
#include "framework/util/util_manager.h"
#include "widgets/panel.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"

namespace Kelvarine {

Node* UtilManager::GetTouchObject(const Camera& camera, TextOrMember tag) const {
    // The scene is flat, so no hit is nearer than another: a shield or a unit must not hide the one that is asked for.
    for (const Collider* hit : Raycast(camera.ScreenToWorld(Input::Pointer()))) {
        if (tag.empty() || hit->GetNode().HasTag(tag)) return &hit->GetNode();
    }
    return nullptr;
}

std::vector<Collider*> UtilManager::RaycastTouch() const {
    std::vector<Collider*> hits;
    for (const Camera* camera : Camera::Running()) {
        for (Collider* hit : Raycast(camera->ScreenToWorld(Input::Pointer()))) {
            // Cameras may map the pointer to different world points. A hit counts just for the
            // camera that shows its node, or something drawn elsewhere could seem touched.
            if (Camera::Showing(hit->GetNode()) == camera) hits.push_back(hit);
        }
    }
    return hits;
}

void UtilManager::FixedToMaxSize(Sprite& sprite, float maxWidth, float maxHeight) const {
    const Vec2 size = sprite.Size();
    // A size of zero would be divided by below.
    if (size.x <= 0 || size.y <= 0) return;
    // No early return for sizes that fit, so small sprites grow: 50 by 25 in 100 by 100 becomes
    // 100 by 50.
    const Vec2 fitted = size * std::min(maxWidth / size.x, maxHeight / size.y);
    sprite.size = {std::round(fitted.x), std::round(fitted.y)};
}

void UtilManager::CalculateScrollArea(ScrollView& scrollView) const {
    Panel& panel = scrollView.GetPanel();
    // Centre and height are scaled in place, so a second call on the same view stretches it again.
    panel.clipCenter.y *= GameManager::Instance().Ratio.y;
    panel.clip.y *= GameManager::Instance().Ratio.y;
}

AnimationState* UtilManager::GetAnimationState(Animation& animation, int findIndex) const {
    // Position 1 is state 0; zero and negative positions give null.
    return findIndex > 0 ? animation.GetState(findIndex - 1) : nullptr;
}

AnimationState* UtilManager::GetAnimationState(Animation& animation, std::string_view name) const {
    return animation.GetState(name);
}

}  // namespace Kelvarine
