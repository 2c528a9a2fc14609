#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A collider's outline in the world: a parallelogram with two half axes, or a circle.
struct Shape {
    Rect Bounds() const {
        const Vec2 reach{radius + std::abs(halfX.x) + std::abs(halfY.x),
                         radius + std::abs(halfX.y) + std::abs(halfY.y)};
        return {center - reach, center + reach};
    }
    bool Overlaps(const Shape& other) const;

    Vec2 center{0};
    Vec2 halfX{0};
    Vec2 halfY{0};
    float radius = 0;
};

/// A box or a circle that notices others, and pushes nothing. The components on its node get OnContactEnter and
/// OnContactExit. Switched on over another it gives an enter; switched off it gives no exit.
class Collider : public Component {
public:
    Shape WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool HasTag(Enum auto tag) const { return GetNode().HasTag(tag); }

    /// Whether a ray into the screen at that world point hits this collider.
    virtual bool IsHitAt(Vec2 point) const;

    Vec2 size{0};
    Vec2 center{0};
    /// Above 0 the collider is a circle, and `size` is not used.
    float radius = 0;

protected:
    /// False for a collider that only rays can hit.
    virtual bool MakesContacts() const { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;

    /// New each time the collider is switched on, so that a pooled one starts with no contacts. 0 while it is off.
    std::uint32_t m_Serial = 0;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (size, center, radius), (), ())
};

/// Every running collider under a world point, in the order in which they were switched on.
std::vector<Collider*> Raycast(Vec2 point);

}  // namespace engine
