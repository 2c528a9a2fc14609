#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/collider.h"

namespace engine {

/// Finds the colliders that overlap, by a sweep along x, and reports the changes since the last pass.
class Contacts {
public:
    void Add(Collider& collider);
    void Pass();
    std::vector<Collider*> Raycast(Vec2 point) const;
    /// Lets go of every collider that was switched off. Must run before one is freed.
    void Sweep();

private:
    /// One stretch of a collider's being switched on.
    struct Presence {
        bool IsCurrent() const { return collider->m_Serial == serial; }

        Collider* collider;
        std::uint32_t serial;
    };

    struct Body {
        Rect bounds;
        Shape shape;
        Presence presence;
    };

    struct Pair {
        std::uint64_t Key() const { return std::uint64_t{older.serial} << 32 | newer.serial; }
        bool IsCurrent() const { return older.IsCurrent() && newer.IsCurrent(); }
        bool operator<(const Pair& other) const { return Key() < other.Key(); }

        Presence older;
        Presence newer;
    };

    void SortBodies();
    void FindPairs();
    void Report(const std::vector<Pair>& pairs, const std::vector<Pair>& except, void (Component::*tell)(Collider&));

    std::vector<Body> m_Bodies;
    std::vector<Presence> m_RayTargets;
    std::vector<Pair> m_Pairs;
    std::vector<Pair> m_LastPairs;
    std::uint32_t m_LastSerial = 0;
};

}  // namespace engine
