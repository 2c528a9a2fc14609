#pragma once

#include <memory>
#include <vector>

#include "engine/core/current.h"

namespace engine {

/// Owns the one instance of each class that is asked for, so that no singleton outlives its game.
class Instances : public Current<Instances> {
public:
    ~Instances() {
        while (!m_Owned.empty()) {
            const auto last = std::move(m_Owned.back());
            m_Owned.pop_back();
        }
    }

    /// The instance of T, made on first use.
    template <class T>
    static T& Of() {
        if (!Holder<T>::s_Instance) {
            auto holder = std::make_shared<Holder<T>>();
            Get().m_Owned.push_back(std::move(holder));
        }
        return *Holder<T>::s_Instance;
    }

private:
    template <class T>
    struct Holder {
        Holder() { s_Instance = &instance; }
        ~Holder() { s_Instance = nullptr; }

        T instance;
        static inline T* s_Instance = nullptr;
    };

    std::vector<std::shared_ptr<void>> m_Owned;
};

}  // namespace engine
