#pragma once

#include <stdexcept>

namespace engine {

/// Makes a part of the engine reachable from anywhere as `T::Get()` for as long as its owner keeps it. There is one
/// game in a process at a time, but any number one after the other.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& Get() { return *static_cast<T*>(s_Current); }
    static bool Exists() { return s_Current != nullptr; }

protected:
    Current() {
        if (s_Current) throw std::logic_error("only one engine can run at a time");
        s_Current = this;
    }
    ~Current() { s_Current = nullptr; }

private:
    static inline Current* s_Current = nullptr;
};

}  // namespace engine
