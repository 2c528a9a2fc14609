/*
 * Resolves a written path to one property of a node or component, and wraps it as its present
 * value and a function that writes a new one. The present value becomes `rest`, which also fixes
 * the kind of value that is read and written later. The write functions hold plain references into
 * the owner, so they are to be called through Property::Set, which checks the owner first.
 */
#include "engine/animation/property.h"

#include <fmt/core.h>

#include "engine/scene/binder.h"

namespace engine {
namespace {

template <class T, class Write>
Property Make(Object& owner, T rest, Write write) {
    // std::get throws if the value is of another kind than T. Property::Read keeps to the kind of
    // `rest`, so keys read through it fit.
    return {&owner, std::move(rest), [write](const Property::Value& value) { write(std::get<T>(value)); }};
}

template <class Owner, class T>
Property OfAccessors(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T)) {
    return Make(owner, (owner.*get)(), [&owner, set](T value) { (owner.*set)(value); });
}

Property OfAxis(Node& node, int axis) {
    return Make(node, node.LocalPosition()[axis], [&node, axis](float value) {
        // The position is fetched anew at each write, so that tracks for "x" and "y" can run
        // together without either resetting the other.
        Vec2 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    });
}

std::optional<Property> OfNode(Node& node, std::string_view name) {
    if (name == "position") return OfAccessors(node, &Node::LocalPosition, &Node::SetLocalPosition);
    if (name == "x") return OfAxis(node, 0);
    if (name == "y") return OfAxis(node, 1);
    if (name == "scale") return OfAccessors(node, &Node::LocalScale, &Node::SetLocalScale);
    if (name == "rotation") return OfAccessors(node, &Node::LocalRotation, &Node::SetLocalRotation);
    if (name == "turn") return OfAccessors(node, &Node::LocalTurn, &Node::SetLocalTurn);
    if (name == "active") return OfAccessors(node, &Node::IsActiveSelf, &Node::SetActive);
    return std::nullopt;
}

template <class T>
T* FindField(Component& component, std::string_view name) {
    const ComponentType::Field* field = component.Type() ? component.Type()->FindField(name) : nullptr;
    // The type has to match exactly, since the address is cast without conversion. The pointer
    // leads into the component itself.
    return field && *field->type == typeid(T) ? static_cast<T*>(field->address(component)) : nullptr;
}

template <class T>
Property OfVariable(Component& component, T& variable) {
    return Make(component, variable, [&variable](const T& value) { variable = value; });
}

std::optional<Property> OfComponent(Component& component, std::string_view name) {
    if (auto* field = FindField<float>(component, name)) return OfVariable(component, *field);
    if (auto* field = FindField<Vec2>(component, name)) return OfVariable(component, *field);
    if (auto* field = FindField<Color>(component, name)) return OfVariable(component, *field);
    if (auto* field = FindField<bool>(component, name)) return OfVariable(component, *field);
    if (auto* field = FindField<std::string>(component, name)) return OfVariable(component, *field);
    if (auto* field = FindField<int>(component, name)) {
        // An int is animated as a float, which makes it gradual, and is rounded at each write: 2.4
        // becomes 2 and 2.6 becomes 3.
        return Make(component, static_cast<float>(*field), [field](float value) { *field = ToInt(std::round(value)); });
    }
    return std::nullopt;
}

/// Takes the last of the dotted parts off a path.
std::string_view TakeLast(std::string_view& path) {
    const auto dot = path.rfind('.');
    // Without a dot, npos + 1 wraps to 0 and the whole path is taken.
    const std::string_view last = path.substr(dot + 1);
    path = dot == path.npos ? "" : path.substr(0, dot);
    return last;
}

}  // namespace

Property Property::Find(Binder& binder, std::string_view path) {
    std::string_view place = path;
    const std::string_view name = TakeLast(place);
    std::string_view beforeType = place;
    // The part before the name may be a component type or a node. In "arm.hand.x", if "hand" is no
    // type, the place stays "arm.hand"; if it is one, the place becomes "arm". TakeLast shortens
    // its argument, hence the copy.
    const ComponentType* type = ComponentType::Find(TakeLast(beforeType));
    if (type) place = beforeType;

    Node& node = binder.FindNode(place.empty() ? "." : place);
    // Without a type, the node's own properties win over component fields of the same name.
    if (auto property = type ? std::nullopt : OfNode(node, name)) {
        // A clip may hide its own player, but undoing it happens as that is shown.
        if (name == "active" && binder.FindNode(".").IsInside(node)) property->rest = true;
        return *property;
    }
    for (const auto& component : node.Components()) {
        if (type && component->Type() != type) continue;
        if (type && name == "enabled") return OfAccessors(*component, &Component::IsEnabled, &Component::SetEnabled);
        // The first component that has the field wins, in the node's order, also among several of
        // the named type.
        if (auto property = OfComponent(*component, name)) return *property;
    }
    binder.Fail(fmt::format("unknown property \"{}\"", path));
}

Property::Value Property::Read(Binder& binder, const Json& json) const {
    // Only the kind of `rest` matters here, not its value. For an int variable that kind is float.
    return std::visit([&]<class T>(const T&) -> Value { return binder.Read<T>(json); }, rest);
}

}  // namespace engine
