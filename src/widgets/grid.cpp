/*
 * Spreads the active children over rows and columns by setting their local positions.
 */
#include "widgets/grid.h"

#include "engine/scene/register.h"

namespace widgets {

using namespace engine;

REGISTER_COMPONENT(Grid);

void Grid::Reposition() {
    std::vector<Node*> children;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActiveSelf() && !child->IsDestroyed()) children.push_back(child.get());
    }
    if (children.empty()) return;
    if (sortByName) std::ranges::stable_sort(children, {}, &Node::Name);

    const int count = static_cast<int>(children.size());
    const int width = columns > 0 ? std::min(columns, count) : count;
    // Spans run between the centres of the outer cells. Five children in 3 columns with cells of
    // 100 span (200, 100), so a pivot of (0.5, 0.5) puts the first at (-100, 50).
    const Vec2 span = cell * Vec2(width - 1, (count - 1) / width);
    const Vec2 first = span * Vec2(-pivot.x, 1 - pivot.y);
    for (int i = 0; i < count; ++i) children[i]->SetLocalPosition(first + cell * Vec2(i % width, -(i / width)));
}

}  // namespace widgets
