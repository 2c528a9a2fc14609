/*
 * Fills a component's fields from a template's JSON. BindFields finds each key's field by the
 * component's type, and the field's own binder calls the Bind overload for its type. Those
 * overloads come back to the Binder to read nested values, to find nodes and handlers, and to
 * report mistakes, which end the binding with a TemplateError. Nodes and components that a value
 * names must exist before the fields are bound.
 */
#include "engine/scene/binder.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace engine {

// Gives, for instance, menu: node "Title": Label.size: unknown field. Outside BindFields the key
// is empty and its dot goes too.
std::string Binder::Locate(std::string_view problem) const {
    return fmt::format("{}: node \"{}\": {}{}{}: {}", m_File, m_Component.GetNode().Name(), m_Component.ClassName(),
                       m_Key.empty() ? "" : ".", m_Key, problem);
}

void Binder::Fail(std::string_view problem) const {
    throw TemplateError(Locate(problem));
}

void Binder::Miss(std::string_view problem) const {
    Resources::Get().HasFallback() ? Warn(Locate(problem)) : Fail(problem);
}

void Binder::Expected(std::string_view kind, const Json& got) const {
    Fail(fmt::format("expected {}, not {}", kind, got.Dump()));
}

Node& Binder::FindNode(std::string_view path) const {
    if (path == ".") return m_Component.GetNode();
    // Stops at the root's parent, so the root itself is searched but nothing above it. In each
    // scope, nodes below it win over the scope's own name.
    for (Node* scope = &m_Component.GetNode(); scope != m_Root.Parent(); scope = scope->Parent()) {
        if (Node* found = scope->Find(path)) return *found;
        if (scope->Name() == path) return *scope;
    }
    Fail(fmt::format("unknown node \"{}\"", path));
}

Handler Binder::FindHandler(std::string_view path) const {
    const auto slash = path.rfind('/');
    // "Menu/Buttons/OnTap" starts at the node "Menu/Buttons" and looks for "OnTap". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the handler's name. In both cases the
    // search goes on upward to the root.
    Node* node = slash == path.npos ? &m_Component.GetNode() : &FindNode(path.substr(0, slash));
    for (; node != m_Root.Parent(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (Handler handler = Handler::Of(*component, path.substr(slash + 1))) return handler;
        }
    }
    Fail(fmt::format("unknown handler \"{}\"", path));
}

void Binder::BindFields(const Json& values) {
    // Null passes as a component without values.
    if (!values.IsObject() && !values.IsNull()) Expected("a map", values);

    const ComponentType& type = *m_Component.Type();
    for (const auto& [key, value] : values.Members()) {
        // A view of the key, kept so that errors raised while binding this value can name it.
        m_Key = key;
        if (const ComponentType::Field* field = type.FindField(key)) {
            // Declared fields come first, so a type with a field of its own called "enabled" gets
            // the value itself.
            field->bind(*this, value, field->address(m_Component));
        } else if (key == "enabled") {
            m_Component.SetEnabled(Read<bool>(value));
        } else {
            Fail("unknown field");
        }
    }
    m_Key = {};
}

void Bind(Binder& binder, const Json& json, bool& value) {
    if (!FromJson(json, value)) binder.Expected("true or false", json);
}

void Bind(Binder& binder, const Json& json, int& value) {
    // The first test turns away 2.5, which is a number but not a whole one.
    if (!json.IsInteger() || !FromJson(json, value)) binder.Expected("a whole number", json);
}

void Bind(Binder& binder, const Json& json, float& value) {
    if (!FromJson(json, value)) binder.Expected("a number", json);
}

void Bind(Binder& binder, const Json& json, std::string& value) {
    if (!json.IsString() && !json.IsNumber()) binder.Expected("a text", json);
    value = json.IsString() ? json.AsString() : json.Dump();
}

void Bind(Binder& binder, const Json& json, Vec2& value) {
    // Expected throws, so past this line there is one number or exactly two items. 3 becomes (3,
    // 3).
    if (!json.IsNumber() && json.Items().size() != 2) binder.Expected("[x, y]", json);
    value =
        json.IsNumber() ? Vec2{json.AsFloat()} : Vec2{binder.Read<float>(json.At(0)), binder.Read<float>(json.At(1))};
}

void Bind(Binder& binder, const Json& json, Color& value) {
    const auto color = Color::Parse(json.AsString());
    if (!color) binder.Expected("a colour like \"#1a1423\"", json);
    value = *color;
}

void Bind(Binder&, const Json& json, Json& value) {
    value = json;
}

void Bind(Binder& binder, const Json& json, Handler& value) {
    value = binder.FindHandler(binder.Read<std::string>(json));
}

// FindNode throws rather than giving nothing, so a bound reference has a node.
void Bind(Binder& binder, const Json& json, Ref<Node>& value) {
    value = &binder.FindNode(binder.Read<std::string>(json));
}

}  // namespace engine
