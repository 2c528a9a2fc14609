/*
 * Tests world shapes for overlap and links colliders to the scene's contacts. A quick check of
 * bounds comes first, and then the separating axis test, in which one axis with a gap between the
 * shadows proves the shapes apart. A hit by a point is the same test with a shape of no size.
 */
#include "engine/scene/collider.h"

#include "engine/scene/register.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A point passes as well, having no half axes. A box turned by a quarter does not, and takes the
// full test.
bool IsUprightBox(const Shape& shape) {
    return shape.radius <= 0 && shape.halfX.y == 0 && shape.halfY.x == 0;
}

/// Whether the two shapes' shadows on that axis leave a gap.
bool IsSeparated(const Shape& a, const Shape& b, Vec2 axis) {
    // The axis need not have length 1: distance and reach both grow with it, which is why the
    // radius is multiplied by its length. An axis of zero separates nothing.
    const auto reach = [&](const Shape& shape) {
        const float round = shape.radius > 0 ? shape.radius * Length(axis) : 0;
        return round + std::abs(Dot(shape.halfX, axis)) + std::abs(Dot(shape.halfY, axis));
    };
    return std::abs(Dot(b.center - a.center, axis)) > reach(a) + reach(b);
}

bool HasSeparatingAxis(const Shape& own, const Shape& other) {
    if (own.radius <= 0) {
        return IsSeparated(own, other, {-own.halfX.y, own.halfX.x}) ||
               IsSeparated(own, other, {-own.halfY.y, own.halfY.x});
    }
    // A circle's only candidate is the line to the other shape's nearest corner.
    const Vec2 offset = own.center - other.center;
    const auto toward = [&](Vec2 half) { return Dot(offset, half) < 0 ? -half : half; };
    // A circle at (5, 4) and an upright box at the origin with half axes (2, 0) and (0, 1) give
    // the corner (2, 1) and the axis (3, 3). For another circle the half axes are zero, and the
    // axis joins the centres.
    return IsSeparated(own, other, offset - toward(other.halfX) - toward(other.halfY));
}

}  // namespace

REGISTER_COMPONENT(Collider);

bool Shape::Overlaps(const Shape& other) const {
    if (!Bounds().Intersects(other.Bounds())) return false;
    // Nearly all are upright boxes, which are their own bounds.
    if (IsUprightBox(*this) && IsUprightBox(other)) return true;
    // Both ways round, as each call tries just the axes of its first shape.
    return !HasSeparatingAxis(*this, other) && !HasSeparatingAxis(other, *this);
}

Shape Collider::WorldShape() const {
    const Affine& world = GetNode().World();
    // A circle stays a circle under uneven scale and takes the larger one: radius 2 with axes of
    // length 1 and 3 becomes 6.
    if (radius > 0)
        return {.center = world.Point(center), .radius = radius * std::max(Length(world.x), Length(world.y))};
    return {world.Point(center), world.x * (size.x / 2), world.y * (size.y / 2)};
}

bool Collider::IsHitAt(Vec2 point) const {
    return WorldShape().Overlaps({point});
}

// A subclass that overrides this must call it too, or it skips joining the contacts.
void Collider::OnEnable() {
    Scene::Get().GetContacts().Add(*this);
}

void Collider::OnDisable() {
    m_Serial = 0;
}

std::vector<Collider*> Raycast(Vec2 point) {
    return Scene::Get().GetContacts().Raycast(point);
}

}  // namespace engine
