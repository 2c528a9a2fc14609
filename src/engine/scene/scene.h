#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/component.h"
#include "engine/scene/contacts.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// All the nodes, and the steps that their components take in a frame, in the order in which they began to run.
class Scene : public Current<Scene> {
public:
    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_Roots; }
    /// Every component in the scene, running or not.
    std::vector<Component*> AllComponents() const;
    /// Those on active nodes. Most of a scene lies hidden or in its pools, so this is much the quicker.
    std::vector<Component*> ActiveComponents() const;
    int NodeCount() const;

    template <class T>
    T* FindActive() const {
        for (Component* component : ActiveComponents()) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// From the next frame on, and for as long as `sheet` is active, only what is inside it runs. The rest of the game
    /// loses focus, as it does under a system dialog.
    void SuspendBeneath(Node& sheet) { m_Sheets.emplace_back(&sheet); }
    const std::vector<Ref<Node>>& Sheets() const { return m_Sheets; }
    bool IsSuspended() const { return m_IsSuspended; }
    bool IsAwake(const Component& component) const {
        return !m_IsSuspended || (m_Foreground && component.GetNode().IsInside(*m_Foreground));
    }

    void BeginFrame();
    void Step();
    void AnnounceFocus(bool hasFocus);
    /// Steps taken, suspended ones included.
    std::int64_t Steps() const { return m_Steps; }

    Scheduler& GetScheduler() { return m_Scheduler; }
    Contacts& GetContacts() { return m_Contacts; }

private:
    friend class Component;
    friend class Node;

    int NextInstanceId() { return ++m_LastInstanceId; }
    void Enlist(Component& component);
    void FreeLater(Node& node) { m_DeadNodes.push_back(&node); }
    void FreeLater(Component& component) { m_DeadComponents.push_back(&component); }

    template <class Visit>
    void ForEachIn(Component::kSTEP step, Visit visit);
    void FreeDestroyed();

    std::vector<std::unique_ptr<Node>> m_Roots;
    std::array<std::vector<Component*>, Component::kSTEP_COUNT> m_Stepping;
    std::vector<Node*> m_DeadNodes;
    std::vector<Component*> m_DeadComponents;
    Contacts m_Contacts;
    Scheduler m_Scheduler;

    std::vector<Ref<Node>> m_Sheets;
    Ref<Node> m_Foreground;
    bool m_IsSuspended = false;

    std::int64_t m_Steps = 0;
    std::int64_t m_ContactPasses = 0;
    int m_LastInstanceId = 0;
};

}  // namespace engine
