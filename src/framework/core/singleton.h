#pragma once

#include "engine/core/instances.h"
#include "framework/core/s_object.h"

namespace Kelvarine {

/// A plain manager: made on first use, and kept until the game shuts down.
template <class T>
class SingletonObject : public Object {
public:
    static T& Instance() { return Instances::Of<T>(); }
};

/// The first active component in the scene for which `matches` holds.
Component* FindActiveComponent(bool (*matches)(const Component&));
Node& CreateSingletonNode(const std::type_info& type);

/// A manager that lives on a node, because it needs frames, routines or delayed calls. It is made on first use, and
/// made afresh on the first use after DisposeObject.
template <class T>
class SingletonGameObject : public SObject {
public:
    static T& Instance() {
        if (!m_Instance) {
            const auto isT = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
            m_Instance = static_cast<T*>(FindActiveComponent(isT));
        }
        if constexpr (!std::is_abstract_v<T>) {
            if (!m_Instance) m_Instance = &CreateSingletonNode(typeid(T)).template AddComponent<T>();
        }
        return *m_Instance;
    }

    void DisposeObject() override { GetNode().Destroy(); }

private:
    static inline Ref<T> m_Instance;

    BOOST_DESCRIBE_CLASS(SingletonGameObject, (SObject), (), (), ())
};

}  // namespace Kelvarine
