#pragma once

#include <typeinfo>

#include "engine/scene/component.h"
#include "framework/core/kelvarine.h"

namespace Kelvarine {

/// The base of nearly everything that the game shows or pools.
class SObject : public Component {
public:
    // A node is its own transform, so these are one and the same.
    Node& CacheGameObject() const { return GetNode(); }
    Node& CacheTransform() const { return GetNode(); }

    /// Releases what the object holds. A pooled object returns to its pool here.
    virtual void DisposeObject() = 0;
    virtual void Show();
    virtual void Hide();

    /// Waiting in its pool. An operation that calls out asks this afterwards, before it goes on.
    bool IsInPool() const { return m_IsInPool; }

protected:
    /// Pushes the object into the pool of the class that it was taken as.
    void ReturnToPool();

private:
    friend class PoolObjects;
    template <class>
    friend class Lease;

    const std::type_info* m_PoolKey = nullptr;
    unsigned m_TimesReturned = 0;
    bool m_IsInPool = false;

    BOOST_DESCRIBE_CLASS(SObject, (Component), (DisposeObject, Show, Hide), (), ())
};

/// A Ref to one use of a pooled object. It turns null when the object goes back to its pool, and stays null when
/// somebody else takes it out again.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(T* object) : m_Object(object), m_Base(object), m_Use(object ? m_Base->m_TimesReturned : 0) {}

    T* Get() const { return m_Base && !m_Base->m_IsInPool && m_Base->m_TimesReturned == m_Use ? m_Object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return m_Base.operator->(), m_Object; }

private:
    T* m_Object = nullptr;
    Ref<SObject> m_Base;
    unsigned m_Use = 0;
};

}  // namespace Kelvarine
