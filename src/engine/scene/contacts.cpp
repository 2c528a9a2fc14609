/*
 * Each pass puts the bodies in order of their left edges, sweeps them for overlapping pairs, and
 * tells components how the pairs differ from those of the pass before, exits ahead of enters.
 * Being switched on gives a collider a fresh serial, and an entry whose serial no longer matches
 * is ignored until it is erased.
 */
#include "engine/scene/contacts.h"

namespace engine {

void Contacts::Add(Collider& collider) {
    collider.m_Serial = ++m_LastSerial;
    const Presence presence{&collider, collider.m_Serial};
    m_RayTargets.push_back(presence);
    if (collider.MakesContacts()) m_Bodies.push_back({.presence = presence});
}

void Contacts::Pass() {
    // The previous result moves to m_LastPairs, and FindPairs clears and refills the other buffer.
    std::swap(m_Pairs, m_LastPairs);
    SortBodies();
    FindPairs();
    Report(m_LastPairs, m_Pairs, &Component::OnContactExit);
    Report(m_Pairs, m_LastPairs, &Component::OnContactEnter);
}

void Contacts::SortBodies() {
    std::erase_if(m_Bodies, [](const Body& body) { return !body.presence.IsCurrent(); });

    // An insertion sort: things move little in a frame, so the list is nearly in order already.
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) {
        const Shape shape = m_Bodies[i].presence.collider->WorldShape();
        const Body body{shape.Bounds(), shape, m_Bodies[i].presence};
        std::size_t place = i;
        // Bodies before i already have this pass's bounds, so new edges are compared with new
        // edges. With left edges 1, 4, 3, the 4 moves up one place and the 3 goes in before it.
        for (; place > 0 && m_Bodies[place - 1].bounds.min.x > body.bounds.min.x; --place) {
            m_Bodies[place] = m_Bodies[place - 1];
        }
        m_Bodies[place] = body;
    }
}

void Contacts::FindPairs() {
    m_Pairs.clear();
    for (auto a = m_Bodies.begin(), end = m_Bodies.end(); a != end; ++a) {
        const Rect bounds = a->bounds;
        // Later bodies start no further left, so the first one past a's right edge ends the
        // search. If a spans 0 to 2, bodies starting at 1 and 2 are tested and one at 3 stops the
        // loop.
        for (auto b = a + 1; b != end && b->bounds.min.x <= bounds.max.x; ++b) {
            if (std::max(bounds.min.y, b->bounds.min.y) > std::min(bounds.max.y, b->bounds.max.y)) continue;
            if (&a->presence.collider->GetNode() == &b->presence.collider->GetNode()) continue;
            if (!a->shape.Overlaps(b->shape)) continue;

            // Ordering by serial gives the same two colliders the same key whichever is on the
            // left.
            const bool isOlder = a->presence.serial < b->presence.serial;
            m_Pairs.push_back(isOlder ? Pair{a->presence, b->presence} : Pair{b->presence, a->presence});
        }
    }
    // Report walks two lists side by side and needs both in key order.
    std::sort(m_Pairs.begin(), m_Pairs.end());
}

void Contacts::Report(const std::vector<Pair>& pairs, const std::vector<Pair>& except,
                      void (Component::*tell)(Collider&)) {
    // This only moves forward. For keys 3, 5, 8 against 3, 8, just the pair with key 5 is told.
    auto next = except.begin();
    for (const Pair& pair : pairs) {
        while (next != except.end() && *next < pair) ++next;
        if (next != except.end() && next->Key() == pair.Key()) continue;

        // Checked before every call: a shot that has just hit somebody is back in its pool, and hits nobody else.
        for (const auto& [own, other] : {pair, Pair{pair.newer, pair.older}}) {
            own.collider->GetNode().ForEachRunning([&, &other = other](Component& component) {
                if (pair.IsCurrent()) (component.*tell)(*other.collider);
            });
        }
    }
}

std::vector<Collider*> Contacts::Raycast(Vec2 point) const {
    std::vector<Collider*> hits;
    for (const Presence& target : m_RayTargets) {
        if (target.IsCurrent() && target.collider->IsHitAt(point)) hits.push_back(target.collider);
    }
    return hits;
}

void Contacts::Sweep() {
    std::erase_if(m_Bodies, [](const Body& body) { return !body.presence.IsCurrent(); });
    std::erase_if(m_RayTargets, [](const Presence& target) { return !target.IsCurrent(); });
    // A pair dropped here gets no exit call. m_LastPairs can stay as it is, because the next pass
    // swaps it into m_Pairs and clears it unread.
    std::erase_if(m_Pairs, [](const Pair& pair) { return !pair.IsCurrent(); });
}

}  // namespace engine
