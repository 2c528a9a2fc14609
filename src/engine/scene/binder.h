#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace engine {

/// A mistake in a template. The message names the file, the node and the key.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Turns the values that a template gives one component into that component's fields, and is strict about it.
///
/// To let templates fill a type of your own, declare `void Bind(Binder&, const Json&, YourType&)` beside it.
class Binder {
public:
    Binder(std::string_view file, Node& root, Component& component)
        : m_File(file), m_Root(root), m_Component(component) {}

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Expected(std::string_view kind, const Json& got) const;
    /// For an asset, or a sprite, that is not there. Bundles come from outside and need not fit this version's
    /// templates, so in a game that uses them this only warns, and the field stays without.
    void Miss(std::string_view problem) const;

    /// The top of the template.
    Node& Root() const { return m_Root; }
    /// "." is the component's own node. Any other name, or path of names, is looked for below that node first, and
    /// then below each ancestor within the template.
    Node& FindNode(std::string_view path) const;
    /// "Handler" on the component's own node or its nearest ancestor that has one, or "node/Handler".
    Handler FindHandler(std::string_view path) const;

    void BindFields(const Json& values);

    template <class T>
    T Read(const Json& json) {
        T value{};
        Bind(*this, json, value);
        return value;
    }

private:
    std::string Locate(std::string_view problem) const;

    std::string_view m_File;
    Node& m_Root;
    Component& m_Component;
    std::string_view m_Key;
};

void Bind(Binder&, const Json&, bool&);
void Bind(Binder&, const Json&, int&);
void Bind(Binder&, const Json&, float&);
/// A number is taken as its digits.
void Bind(Binder&, const Json&, std::string&);
/// [x, y], or one number for both.
void Bind(Binder&, const Json&, Vec2&);
/// "#RRGGBB" or "#RRGGBBAA".
void Bind(Binder&, const Json&, Color&);
void Bind(Binder&, const Json&, Json&);
void Bind(Binder&, const Json&, Handler&);
void Bind(Binder&, const Json&, Ref<Node>&);

/// The name of a node that carries a T.
template <class T>
void Bind(Binder& binder, const Json& json, Ref<T>& value) {
    value = binder.Read<Ref<Node>>(json)->template GetComponent<T>();
    if (!value) binder.Fail("node " + json.Dump() + " lacks the component that this field needs");
}

/// An asset's path, without the extension.
template <Asset T>
void Bind(Binder& binder, const Json& json, std::shared_ptr<T>& value) {
    value = Resources::Find<std::remove_const_t<T>>(json.AsString());
    if (!value) binder.Miss("unknown asset " + json.Dump());
}

template <Enum T>
void Bind(Binder& binder, const Json& json, T& value) {
    const auto member = EnumFromName<T>(json.AsString());
    if (!member) binder.Expected("a member of the enumeration", json);
    value = *member;
}

template <class T>
void Bind(Binder& binder, const Json& json, std::optional<T>& value) {
    value = binder.Read<T>(json);
}

/// One value alone is a list of one.
template <class T>
void Bind(Binder& binder, const Json& json, std::vector<T>& list) {
    list.clear();
    if (!json.IsArray()) return list.push_back(binder.Read<T>(json));
    for (const Json& item : json.Items()) list.push_back(binder.Read<T>(item));
}

template <Record T>
void Bind(Binder& binder, const Json& json, T& record) {
    if (!json.IsObject()) binder.Expected("a map", json);
    for (const Json::Member& member : json.Members()) {
        bool isKnown = false;
        ForEachField(record, [&](std::string_view name, auto& field) {
            if (name != member.first) return;
            Bind(binder, member.second, field);
            isKnown = true;
        });
        if (!isKnown) binder.Fail("unknown key \"" + member.first + "\"");
    }
}

}  // namespace engine
