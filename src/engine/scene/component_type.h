#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Binder;
class Component;
class Json;

/// What templates and clips know of a component class: how to make one, and its fields and handlers by name.
struct ComponentType {
    struct Field {
        std::string_view name;
        const std::type_info* type;
        void* (*address)(Component&);
        void (*bind)(Binder&, const Json&, void* address);
    };

    struct Method {
        std::string_view name;
        void (*call)(Component&);
    };

    static bool Register(const std::type_info& id, ComponentType type);
    static const ComponentType* Find(const std::type_info& id);
    static const ComponentType* Find(std::string_view name);

    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;

    std::string_view name;
    /// Null for an abstract class.
    std::unique_ptr<Component> (*create)() = nullptr;
    // A class's own come before those of its bases, and so hide them.
    std::vector<Field> fields;
    std::vector<Method> methods;
    /// Whether the class overrides OnPress, and OnClick.
    bool hearsPress = false;
    bool hearsClick = false;
};

/// A described function of one component, as a button or a clip event names it. Does nothing once that is gone.
class Handler {
public:
    /// Empty when the component has no such handler.
    static Handler Of(Component& component, std::string_view name);

    explicit operator bool() const { return m_Target; }
    void operator()() const;

    Component* Target() const { return m_Target; }
    /// "Class.Handler".
    std::string Name() const;

private:
    Ref<Component> m_Target;
    const ComponentType::Method* m_Method = nullptr;
};

}  // namespace engine
