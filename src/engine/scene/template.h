#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

class AssetStore;
class Component;
class Node;

/// A tree of nodes and components, as a file in content/templates describes it, from which copies are made.
///
/// A node's own keys are name, tag, layer, active, position, scale, rotation and children. A capitalised key is a
/// component, and its values fill that class's described fields.
class Template {
public:
    static constexpr std::string_view kEXTENSION = ".json";
    static std::shared_ptr<Template> Decode(AssetStore&, const std::string& path, std::string bytes);

    Template(std::string file, Json root) : m_File(std::move(file)), m_Root(std::move(root)) {}

    /// Makes a copy under `parent`, or at the top of the scene. Throws TemplateError, and leaves nothing behind, if the
    /// template names something that does not exist.
    Node& Instantiate(Node* parent) const;

private:
    struct Unbound {
        Component* component;
        const Json* values;
    };

    void Build(Node& node, const Json& description, std::vector<Unbound>& unbound) const;
    void SetNodeKey(Node& node, std::string_view key, const Json& value) const;
    [[noreturn]] void Fail(const Node& node, std::string_view key, std::string_view problem) const;

    std::string m_File;
    Json m_Root;
};

/// Makes a copy of the template at that resource path. Null, with a warning, when there is none.
Node* Instantiate(std::string_view path, Node* parent);

}  // namespace engine
