#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

/// Runs a stored action, if there is one, and forgets it first: the action may well store the next.
inline void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, nullptr)) taken();
}

/// A list of handlers, each of which dies with its owner. Handlers may come and go while the event is being raised:
/// one that was removed is not called any more, and one that was added waits for the next time.
template <class... Args>
class Event {
public:
    void Subscribe(const Object& owner, std::function<void(Args...)> handler) {
        std::erase_if(m_Entries, [](const auto& entry) { return !entry->owner; });
        m_Entries.push_back(std::make_shared<Entry>(Entry{&owner, std::move(handler)}));
    }

    void Unsubscribe(const Object& owner) {
        for (const auto& entry : m_Entries) {
            if (entry->owner.Get() == &owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& entry : m_Entries) entry->owner = nullptr;
        m_Entries.clear();
    }

    bool HasHandlers() const {
        for (const auto& entry : m_Entries) {
            if (entry->owner) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        for (const auto entries = m_Entries; const auto& entry : entries) {
            if (entry->owner) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Ref<const Object> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Entry>> m_Entries;
};

}  // namespace engine
