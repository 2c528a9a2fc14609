#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Where an object stands in its life. Between Destroyed and Freed it counts as gone, yet its memory is still good.
enum class kLIFE { Alive, Destroyed, Freed };

/// Anything that a Ref can point to, or that can own a subscription or a pending callback.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *m_Life = kLIFE::Freed; }

    bool IsDestroyed() const { return *m_Life != kLIFE::Alive; }

    /// Wraps a callback so that it does nothing once this object is gone: for answers that may outlive the asker.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [ life = m_Life, callback = std::move(callback) ]<class... Args>(
            Args && ... args) mutable requires std::invocable<Callback&, Args...> {
            if (*life == kLIFE::Alive) callback(std::forward<Args>(args)...);
        };
    }

protected:
    void MarkDestroyed() { *m_Life = kLIFE::Destroyed; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<kLIFE> m_Life = std::make_shared<kLIFE>(kLIFE::Alive);
};

[[noreturn]] void FailOnEmptyRef();

/// A reference that owns nothing and reads as null from the moment its object is destroyed.
///
/// `->` alone keeps working until the end of that frame, so a screen that closes itself half-way through a function
/// can still finish it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : m_Object(object), m_Life(object ? static_cast<const Object*>(object)->m_Life : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Life && *m_Life == kLIFE::Alive ? m_Object : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!m_Life || *m_Life == kLIFE::Freed) FailOnEmptyRef();
        return m_Object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_Object = nullptr;
    std::shared_ptr<const kLIFE> m_Life;
};

}  // namespace engine
