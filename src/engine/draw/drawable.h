#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Canvas;

/// A component that shows on the screen while it runs.
class Drawable : public Component {
public:
    /// Draws in the node's own units. Changes nothing that the game can see.
    virtual void Draw(Canvas& canvas) const = 0;
    /// The rectangle of its own units that it keeps to, if it knows one.
    virtual std::optional<Rect> Extent() const { return std::nullopt; }
    /// A rectangle of the world that it is cut to, besides those of its groups.
    virtual std::optional<Rect> WorldClip() const { return std::nullopt; }
    /// Warns of whatever a player would see amiss.
    virtual void Audit() const {}

    /// Within its group, a higher one draws over a lower one.
    int depth = 0;
    /// Fades it, and everything below its node.
    float alpha = 1;

    BOOST_DESCRIBE_CLASS(Drawable, (Component), (depth, alpha), (), ())
};

/// Draws what is on and below its node as one sheet, over all groups of a lower depth. A group inside another is a
/// sheet of its own, whose depth is not added to the outer one's; it is faded and clipped by both.
class DrawGroup : public Component {
public:
    /// The rectangle of its own units outside which nothing of it shows.
    virtual std::optional<Rect> ClipArea() const = 0;

    int depth = 0;
    float alpha = 1;

    BOOST_DESCRIBE_CLASS(DrawGroup, (Component), (depth, alpha), (), ())
};

/// Where something at a node stands in the picture: the greater is drawn over the lesser. Cameras decide first, then
/// the groups' depths, then the depth within the group; among equals, what comes later in the tree is on top.
struct DrawOrder {
    /// For something of that depth at the node.
    static DrawOrder Of(const Node& node, int depth);

    auto operator<=>(const DrawOrder&) const = default;

    int camera = 0;
    int groupDepth = 0;
    std::vector<int> groupPath;
    int depth = 0;
    std::vector<int> path;
};

/// Whether a group around the node cuts that world point away.
bool IsClippedAway(const Node& node, Vec2 point);
/// The product of the alphas that fade the node: its own groups' and drawables', and its ancestors'.
float AlphaAt(const Node& node);

}  // namespace engine
