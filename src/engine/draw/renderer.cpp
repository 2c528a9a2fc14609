/*
 * Collects the active nodes' drawables with the state they inherit, sorts them once, and then goes
 * through the sorted list for each running camera, leaving out what its layers, clip or view
 * exclude. Draw and Visible share that pass, so they agree on what is seen and in which order. A
 * drawable seen by two cameras is visited twice.
 */
#include "engine/draw/renderer.h"

#include <tuple>

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Rect kEVERYWHERE{{-1e9f, -1e9f}, {1e9f, 1e9f}};

Affine WorldToPixels(const Rect& view, const Rect& viewport) {
    // The world's y points up and the target's down, hence the minus. A view 10 units high,
    // centred on the origin, in a viewport of 100 pixels from 0 has a scale of -10, so y = 5 lands
    // on pixel row 0.
    const Vec2 scale = viewport.Size() / view.Size() * Vec2{1, -1};
    return {{scale.x, 0}, {0, scale.y}, viewport.Center() - view.Center() * scale};
}

}  // namespace

template <class Visit>
void Renderer::ForEachSeen(Visit visit) {
    Collect();
    for (const Camera* camera : Camera::Running()) {
        const Rect view = camera->View();
        for (const auto& [drawable, state, depth, index] : m_Items) {
            if (!camera->Sees(*state.layer)) continue;
            const Rect clip = view.Intersection(state.clip).Intersection(drawable->WorldClip().value_or(kEVERYWHERE));
            if (clip.IsEmpty()) continue;
            const auto extent = drawable->Extent();
            // A drawable that gives no extent can't be ruled out here, and is visited whenever its
            // clip isn't empty.
            if (extent && !drawable->GetNode().World().Bounds(*extent).Intersects(clip)) continue;
            visit(*drawable, view, clip, state.alpha);
        }
    }
}

void Renderer::Draw(const Rect& viewport) {
    m_Canvas.Begin();
    ForEachSeen([&](const Drawable& drawable, const Rect& view, const Rect& clip, float alpha) {
        const Affine toPixels = WorldToPixels(view, viewport);
        m_Canvas.Place(toPixels * drawable.GetNode().World(), toPixels.Bounds(clip), alpha);
        drawable.Audit();
        drawable.Draw(m_Canvas);
    });
}

std::vector<const Drawable*> Renderer::Visible() {
    std::vector<const Drawable*> visible;
    ForEachSeen([&](const Drawable& drawable, const Rect&, const Rect&, float) { visible.push_back(&drawable); });
    return visible;
}

void Renderer::Collect() {
    m_Items.clear();
    m_GroupCount = 0;
    for (const auto& root : Scene::Get().Roots()) Collect(*root, {.layer = &root->OwnLayer(), .clip = kEVERYWHERE});
    std::ranges::sort(m_Items, {}, [](const Item& item) {
        // The index is the order of collection. It settles ties, which this sort, not being
        // stable, could otherwise order differently from one picture to the next.
        return std::tuple(item.state.groupDepth, item.state.groupIndex, item.depth, item.index);
    });
}

// The state is passed by value, so what a node changes reaches its children but not its siblings.
void Renderer::Collect(const Node& node, Inherited state) {
    if (!node.IsActive() || node.IsDestroyed()) return;
    if (!node.OwnLayer().empty()) state.layer = &node.OwnLayer();

    const std::size_t firstOwn = m_Items.size();
    node.ForEachRunning([&](const Component& component) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) {
            state.alpha *= Clamp01(drawable->alpha);
            // The state stays blank for now, because a later component of the same node may still
            // change it.
            m_Items.push_back({drawable, {}, drawable->depth, static_cast<int>(m_Items.size())});
        } else if (const auto* group = dynamic_cast<const DrawGroup*>(&component)) {
            state.alpha *= Clamp01(group->alpha);
            // A nested group replaces the outer depth rather than adding to it, while alpha
            // multiplies and clips intersect.
            state.groupDepth = group->depth;
            state.groupIndex = ++m_GroupCount;
            if (const auto area = group->ClipArea()) state.clip = state.clip.Intersection(node.World().Bounds(*area));
        }
    });
    // Nothing below can show either, as alpha only multiplies: the node's own items are dropped
    // and its children skipped.
    if (state.alpha == 0) return m_Items.resize(firstOwn);

    // Every drawable of the node gets the final state, so two with alpha 0.5 are both drawn at
    // 0.25.
    for (std::size_t i = firstOwn; i < m_Items.size(); ++i) m_Items[i].state = state;
    for (const auto& child : node.Children()) Collect(*child, state);
}

}  // namespace engine
