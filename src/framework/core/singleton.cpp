/*
 * Serves SingletonGameObject, which adopts a matching component already active in the scene before
 * it has a node made, named after the class.
 */
#include "framework/core/singleton.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/scene.h"

namespace Kelvarine {

Component* FindActiveComponent(bool (*matches)(const Component&)) {
    for (Component* component : Scene::Get().ActiveComponents()) {
        if (matches(*component)) return component;
    }
    return nullptr;
}

Node& CreateSingletonNode(const std::type_info& type) {
    return Node::Create(boost::core::demangle(type.name()));
}

}  // namespace Kelvarine
