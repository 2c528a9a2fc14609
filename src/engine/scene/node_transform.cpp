/*
 * Turns a node's position, scale, rotation and turn into a local transform and caches the
 * resulting world transform. Setters store a value and mark the node and its descendants stale;
 * the world transform is worked out again when next asked for.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(Vec2 position) {
    m_Position = position;
    Invalidate();
}

void Node::SetLocalScale(Vec2 scale) {
    m_Scale = scale;
    Invalidate();
}

void Node::SetLocalRotation(float degrees) {
    m_Rotation = degrees;
    Invalidate();
}

void Node::SetLocalTurn(float degrees) {
    m_Turn = degrees;
    Invalidate();
}

void Node::ResetTransform() {
    m_Position = Vec2{0};
    m_Scale = Vec2{1};
    m_Rotation = m_Turn = 0;
    Invalidate();
}

void Node::SetWorldPosition(Vec2 position) {
    if (const auto toLocal = m_Parent ? m_Parent->World().Inverse() : Affine{}) {
        SetLocalPosition(toLocal->Point(position));
    }
}

Affine Node::Local() const {
    // The turn narrows the width by its cosine: a scale of 2 becomes 1 at 60 degrees and -2 at
    // 180, which mirrors the node.
    const float width = m_Turn == 0 ? m_Scale.x : m_Scale.x * std::cos(Radians(m_Turn));
    if (m_Rotation == 0) return {{width, 0}, {0, m_Scale.y}, m_Position};

    const float cos = std::cos(Radians(m_Rotation));
    const float sin = std::sin(Radians(m_Rotation));
    return {Vec2{cos, sin} * width, Vec2{-sin, cos} * m_Scale.y, m_Position};
}

// Leaves the cache alone, so the caller has to invalidate. Only lengths and one angle are kept, so
// any skew is lost.
void Node::SetLocal(const Affine& local) {
    // A mirrored place becomes a negative x scale, the way that figures are turned round.
    const float mirror = local.Determinant() < 0 ? -1.f : 1.f;
    m_Position = local.origin;
    m_Scale = {Length(local.x) * mirror, Length(local.y)};
    // The mirror is undone before the angle is read. For x (-2, 0) and y (0, 1) the scale is (-2,
    // 1) and the angle 0, not 180.
    m_Rotation = AngleOf(local.x * mirror);
    m_Turn = 0;
}

void Node::Invalidate() {
    // Below a stale node everything is stale already.
    if (m_IsWorldStale) return;
    m_IsWorldStale = true;
    for (const auto& child : m_Children) child->Invalidate();
}

void Node::UpdateWorld() const {
    // Asking the parent first refreshes every stale ancestor. A fresh node therefore never sits
    // below a stale one, which the early return in Invalidate relies on.
    m_World = m_Parent ? m_Parent->World() * Local() : Local();
    m_IsWorldStale = false;
}

}  // namespace engine
