/*
 * Turns a parsed JSON tree into live nodes and components. Build creates the whole tree first and
 * notes each component with the JSON values meant for it; Instantiate then binds fields, calls
 * OnBind, announces the creation and starts the components, in that order. A TemplateError from
 * building or binding destroys the half-made copy and goes on to the caller.
 */
#include "engine/scene/template.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

std::optional<Vec2> ToVec2(const Json& json) {
    if (json.IsNumber()) return Vec2{json.AsFloat()};
    // An array needs exactly two numbers: [3, 4] is a vector, while [3, 4, 5] gives nothing and
    // makes SetNodeKey reject the key.
    if (json.Items().size() != 2 || !json.At(0).IsNumber() || !json.At(1).IsNumber()) return std::nullopt;
    return Vec2{json.At(0).AsFloat(), json.At(1).AsFloat()};
}

}  // namespace

std::shared_ptr<Template> Template::Decode(AssetStore&, const std::string& path, std::string bytes) {
    auto root = Json::Parse(bytes);
    return root && root->IsObject() ? std::make_shared<Template>(path, std::move(*root)) : nullptr;
}

Node& Template::Instantiate(Node* parent) const {
    Node& root = Node::Create(m_Root["name"].AsString(), parent);

    // Each pass is over for all components before the next begins, so any of them may refer to any other.
    std::vector<Unbound> unbound;
    try {
        Build(root, m_Root, unbound);
        for (const auto& [component, values] : unbound) Binder(m_File, root, *component).BindFields(*values);
        for (const auto& [component, values] : unbound) {
            Binder binder(m_File, root, *component);
            component->OnBind(binder);
        }
    } catch (const TemplateError&) {
        root.Destroy();
        throw;
    }
    // Reached only when every component is bound, so no creation is announced for a copy that
    // fails. All of them hear of it before the first one may run.
    for (const auto& [component, values] : unbound) component->NotifyCreate();
    for (const auto& [component, values] : unbound) component->RefreshRunning();
    return root;
}

void Template::Build(Node& node, const Json& description, std::vector<Unbound>& unbound) const {
    for (const auto& [key, value] : description.Members()) {
        // The cast is needed because isupper is undefined for negative values, which a plain char
        // can hold.
        if (!std::isupper(static_cast<unsigned char>(key[0]))) {
            SetNodeKey(node, key, value);
            continue;
        }
        const ComponentType* type = ComponentType::Find(key);
        if (!type || !type->create) Fail(node, key, "unknown component");
        // The pointer leads into m_Root, which stays unchanged while the copy is made. A node's
        // own components enter the list before those of its children.
        unbound.push_back({&node.Attach(type->create()), &value});
    }
    // The loop above has already refused a "children" value that is not an array.
    for (const Json& child : description["children"].Items()) {
        Build(Node::Create(child["name"].AsString(), &node), child, unbound);
    }
}

// Each branch tests the key and the kind of value together, so a known key with a wrong value,
// such as "active": 1, falls through to Fail like a misspelt one. The name and the children pass
// without effect here, since Instantiate and Build use them.
void Template::SetNodeKey(Node& node, std::string_view key, const Json& value) const {
    const auto vector = ToVec2(value);
    if (key == "position" && vector) {
        node.SetLocalPosition(*vector);
    } else if (key == "scale" && vector) {
        node.SetLocalScale(*vector);
    } else if (key == "rotation" && value.IsNumber()) {
        node.SetLocalRotation(value.AsFloat());
    } else if (key == "active" && value.IsBool()) {
        node.SetActive(value.AsBool());
    } else if (key == "tag" && value.IsString()) {
        node.SetTag(value.AsString());
    } else if (key == "layer" && value.IsString()) {
        node.SetLayer(value.AsString());
    } else if (!(key == "name" && value.IsString()) && !(key == "children" && value.IsArray())) {
        Fail(node, key, "unknown key, or a value of the wrong kind");
    }
}

void Template::Fail(const Node& node, std::string_view key, std::string_view problem) const {
    throw TemplateError(fmt::format("{}: node \"{}\": {}: {}", m_File, node.Name(), key, problem));
}

Node* Instantiate(std::string_view path, Node* parent) {
    // Only a missing template gives null; one that is found but names something unknown throws
    // TemplateError out of here. The shared pointer keeps the template alive during the copying.
    if (const auto found = Resources::Load<Template>(path)) return &found->Instantiate(parent);
    Warn(fmt::format("missing template {}", path));
    return nullptr;
}

}  // namespace engine
