#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

/// A named place in the scene. It owns its children and its components; the components make it something.
class Node final : public Object {
public:
    /// A new, active node: the last child of `parent`, or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// The first active node with that tag.
    static Node* FindWithTag(std::string_view tag);

    Node(std::string name, int instanceId);
    ~Node() override;

    /// The node and all below it count as gone at once, and are freed at the end of the frame.
    void Destroy();

    const std::string& Name() const { return m_Name; }
    /// The names from the top of the scene down to this node, for messages.
    std::string Path() const;
    int InstanceId() const { return m_InstanceId; }

    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string_view tag) { m_Tag = tag; }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    bool HasTag(Enum auto tag) const { return HasTag(EnumName(tag)); }

    /// The layer decides which camera sees the node. One that names none is on its parent's.
    const std::string& Layer() const;
    const std::string& OwnLayer() const { return m_Layer; }
    void SetLayer(std::string_view layer) { m_Layer = layer; }

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// Active itself, and all its ancestors too.
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool isActive);

    Node* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    /// Becomes the last child of `parent`, and stays where it is in the world.
    void SetParent(Node* parent);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// The nearest descendant of that name. "a/b" finds b below a.
    Node* Find(std::string_view path) const;

    Vec2 LocalPosition() const { return m_Position; }
    Vec2 LocalScale() const { return m_Scale; }
    /// Degrees counter-clockwise.
    float LocalRotation() const { return m_Rotation; }
    /// Degrees about the vertical axis, as a card is turned over: at 180 the node is mirrored.
    float LocalTurn() const { return m_Turn; }
    void SetLocalPosition(Vec2 position);
    void SetLocalScale(Vec2 scale);
    void SetLocalRotation(float degrees);
    void SetLocalTurn(float degrees);
    /// At the parent's origin, unscaled and upright.
    void ResetTransform();

    const Affine& World() const {
        if (m_IsWorldStale) UpdateWorld();
        return m_World;
    }
    Vec2 WorldPosition() const { return World().origin; }
    void SetWorldPosition(Vec2 position);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    T& AddComponent() {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Start(component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && !match->IsDestroyed()) return match;
        }
        return nullptr;
    }

    /// On this node or the nearest ancestor.
    template <class T>
    T* GetComponentInParents() const {
        T* own = GetComponent<T>();
        return own || !m_Parent ? own : m_Parent->GetComponentInParents<T>();
    }

    /// On this node and all below it, active or not, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        for (Component* component : AllComponents()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    /// Calls `visit` for each running component of this node. Components may come and go meanwhile.
    template <class Visit>
    void ForEachRunning(Visit&& visit) const {
        for (std::size_t i = 0, count = m_Components.size(); i < count; ++i) {
            [&](auto& component) {
                if (component.IsRunning()) visit(component);
            }(*m_Components[i]);
        }
    }

private:
    friend class Scene;
    friend class Template;

    Component& Attach(std::unique_ptr<Component> component);
    static void Start(Component& component);
    std::vector<Component*> AllComponents() const;
    void CollectComponents(std::vector<Component*>& components) const;
    std::vector<std::unique_ptr<Node>>& Siblings();
    std::unique_ptr<Node> Detach();

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkTreeDestroyed();

    Affine Local() const;
    void SetLocal(const Affine& local);
    void Invalidate();
    void UpdateWorld() const;

    mutable Affine m_World;
    mutable bool m_IsWorldStale = true;
    bool m_IsActiveSelf = true;
    bool m_IsActive = true;
    bool m_IsDying = false;
    Vec2 m_Position{0};
    Vec2 m_Scale{1};
    float m_Rotation = 0;
    float m_Turn = 0;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    int m_InstanceId;
    std::string m_Name;
    std::string m_Tag;
    std::string m_Layer;
};

}  // namespace engine
