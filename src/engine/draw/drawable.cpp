/*
 * Works out from the node tree how something is stacked, clipped and faded. Each function climbs
 * the parents and takes only enabled groups into account. Nothing is cached, so a change to the
 * tree, a depth or an alpha counts at the next call.
 */
#include "engine/draw/drawable.h"

#include "engine/draw/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

const DrawGroup* GroupOn(const Node& node) {
    const auto* group = node.GetComponent<DrawGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

/// The place of each ancestor among its siblings, from the top down.
std::vector<int> PathTo(const Node& node) {
    const Node* parent = node.Parent();
    std::vector<int> path = parent ? PathTo(*parent) : std::vector<int>();
    const auto& siblings = parent ? parent->Children() : Scene::Get().Roots();
    // The first child of the third root has the path {2, 0}. A parent's path is the start of its
    // child's and compares as less, so at equal depths the child is on top.
    path.push_back(
        static_cast<int>(std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get) - siblings.begin()));
    return path;
}

}  // namespace

DrawOrder DrawOrder::Of(const Node& node, int depth) {
    const std::vector<Camera*> cameras = Camera::Running();
    const Camera* camera = Camera::Showing(node);
    // A node that no camera shows gets -1 and sorts below all others.
    DrawOrder order{.camera = camera ? static_cast<int>(std::ranges::find(cameras, camera) - cameras.begin()) : -1,
                    .depth = depth,
                    .path = PathTo(node)};
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const DrawGroup* group = GroupOn(*at)) {
            order.groupDepth = group->depth;
            order.groupPath = PathTo(*at);
            // Only the nearest group counts here; the clipping and fading below go through all of
            // them.
            break;
        }
    }
    return order;
}

bool IsClippedAway(const Node& node, Vec2 point) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const DrawGroup* group = GroupOn(*at);
        const auto area = group ? group->ClipArea() : std::nullopt;
        if (area && !at->World().Bounds(*area).Contains(point)) return true;
    }
    return false;
}

float AlphaAt(const Node& node) {
    float alpha = node.Parent() ? AlphaAt(*node.Parent()) : 1;
    if (const DrawGroup* group = GroupOn(node)) alpha *= Clamp01(group->alpha);
    node.ForEachRunning([&](const Component& component) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) alpha *= Clamp01(drawable->alpha);
    });
    return alpha;
}

}  // namespace engine
