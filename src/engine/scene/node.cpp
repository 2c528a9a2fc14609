/*
 * Keeps the tree of nodes: making, finding, moving, switching and destroying them. A parent owns
 * its children and the scene owns the top nodes, with Siblings choosing the right list for both
 * cases. Whether a node is active is cached in the node, and RefreshActive spreads it again after
 * a change to its own flag, its parent or its dying state. Destroy only marks things as gone, so
 * until the scene frees them, walks over the tree can still meet destroyed nodes.
 */
#include "engine/scene/node.h"

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Node* FindTagged(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view tag) {
    for (const auto& node : nodes) {
        // Nothing below an inactive node is active, so the whole branch is skipped.
        if (!node->IsActive()) continue;
        if (node->HasTag(tag)) return node.get();
        if (Node* found = FindTagged(node->Children(), tag)) return found;
    }
    return nullptr;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(std::move(name), Scene::Get().NextInstanceId());
    node->m_Parent = parent;
    // Set directly, without RefreshActive, since a new node has no components or children to tell.
    node->m_IsActive = !parent || parent->m_IsActive;
    return *node->Siblings().emplace_back(std::move(node));
}

Node* Node::FindWithTag(std::string_view tag) {
    return FindTagged(Scene::Get().Roots(), tag);
}

Node::Node(std::string name, int instanceId) : m_InstanceId(instanceId), m_Name(std::move(name)) {}

Node::~Node() = default;

void Node::Destroy() {
    // m_IsDying stops a second call made by a component while it is being told. IsDestroyed covers
    // a node that went with its ancestor and was never dying itself.
    if (m_IsDying || IsDestroyed()) return;
    m_IsDying = true;
    Scene::Get().FreeLater(*this);

    // The components hear of it while their references to one another still hold.
    RefreshActive();
    // The list is a snapshot, so listeners may change the tree. The test inside leaves out a
    // component whose node an earlier listener has moved out of this branch.
    for (Component* component : AllComponents()) {
        if (component->GetNode().IsInside(*this)) component->NotifyDestroy();
    }
    MarkTreeDestroyed();
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : m_Components) component->MarkDestroyed();
    for (const auto& child : m_Children) child->MarkTreeDestroyed();
}

std::string Node::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

const std::string& Node::Layer() const {
    return m_Layer.empty() && m_Parent ? m_Parent->Layer() : m_Layer;
}

void Node::SetActive(bool isActive) {
    if (m_IsActiveSelf == isActive || IsDestroyed()) return;
    m_IsActiveSelf = isActive;
    // OnShow comes before any component starts running, and even when an ancestor is inactive. The
    // size is read again on each turn, so components added by OnShow are reached too.
    for (std::size_t i = 0; isActive && i < m_Components.size(); ++i) {
        if (!m_Components[i]->IsDestroyed()) m_Components[i]->OnShow();
    }
    RefreshActive();
}

void Node::RefreshActive() {
    // Every flag is right before the first component is told, since that one may change the tree again.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->RefreshRunning();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    // Counting a dying node as inactive lets Destroy switch its components off by the same route
    // as SetActive.
    const bool isActive = m_IsActiveSelf && !m_IsDying && (!m_Parent || m_Parent->m_IsActive);
    // An unchanged flag here means unchanged flags below, so the walk can stop.
    if (isActive == m_IsActive) return;

    m_IsActive = isActive;
    for (const auto& component : m_Components) {
        if (!isActive) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children) child->SpreadActive(affected);
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() {
    return m_Parent ? m_Parent->m_Children : Scene::Get().m_Roots;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out of its slot first, because erasing a slot that still owned the node would free it.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Node* parent) {
    // A parent inside this node would make the node own itself. A null parent is fine and means
    // the top of the scene.
    if (IsDestroyed() || (parent && parent->IsInside(*this))) return;

    // Must be read before the parent changes, or it would give the new place and not the old one.
    const Affine world = World();
    std::unique_ptr<Node> self = Detach();
    m_Parent = parent;
    Siblings().push_back(std::move(self));

    // If the parent's transform has no inverse, as at scale 0, the local values are kept and the
    // node may shift in the world.
    if (const auto toLocal = parent ? parent->World().Inverse() : Affine{}) SetLocal(*toLocal * world);
    Invalidate();
    RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    // Searches level by level, which makes the nearest match win.
    for (std::deque<const Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->m_Children) {
            if (child->m_Name == name && !child->IsDestroyed()) {
                // The first match for the first name settles it: for "a/b", if the nearest a has
                // no b below it, no other a is tried.
                return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_Node = this;
    return *m_Components.emplace_back(std::move(component));
}

void Node::Start(Component& component) {
    // The component hears of its creation before it can start running.
    component.NotifyCreate();
    component.RefreshRunning();
}

std::vector<Component*> Node::AllComponents() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void Node::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : m_Components) {
        if (!component->IsDestroyed()) components.push_back(component.get());
    }
    for (const auto& child : m_Children) child->CollectComponents(components);
}

}  // namespace engine
