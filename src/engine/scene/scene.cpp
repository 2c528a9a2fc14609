/*
 * Drives one frame over the components: physics and contacts, then frame steps, routines and
 * animation, and last the freeing of whatever was destroyed. Enlist puts a component on a list for
 * each step it wants, and the steps walk those lists. They hold plain pointers, so FreeDestroyed
 * clears them of stopped components before it releases anything.
 */
#include "engine/scene/scene.h"

namespace engine {
namespace {

int CountLiving(const std::vector<std::unique_ptr<Node>>& nodes) {
    int count = 0;
    for (const auto& node : nodes) {
        // Destroying a node marks all below it, so a destroyed node's children need no look.
        if (!node->IsDestroyed()) count += 1 + CountLiving(node->Children());
    }
    return count;
}

void CollectActive(const std::vector<std::unique_ptr<Node>>& nodes, std::vector<Component*>& components) {
    for (const auto& node : nodes) {
        if (!node->IsActive()) continue;
        for (const auto& component : node->Components()) {
            if (!component->IsDestroyed()) components.push_back(component.get());
        }
        CollectActive(node->Children(), components);
    }
}

}  // namespace

std::vector<Component*> Scene::AllComponents() const {
    std::vector<Component*> components;
    for (const auto& root : m_Roots) root->CollectComponents(components);
    return components;
}

std::vector<Component*> Scene::ActiveComponents() const {
    std::vector<Component*> components;
    CollectActive(m_Roots, components);
    return components;
}

int Scene::NodeCount() const {
    return CountLiving(m_Roots);
}

void Scene::Enlist(Component& component) {
    // Physics skips the component until the pass count has moved on. One enlisted at count 7 first
    // gets a physics step once the count is 8, so a contact pass sees it where it appeared.
    component.m_ShownAtPass = m_ContactPasses;
    for (int step = 0; step < Component::kSTEP_COUNT; ++step) {
        // The flag prevents a second entry when a component is switched off and on again before
        // the list is pruned.
        if (component.m_Wants[step] && !std::exchange(component.m_IsListed[step], true)) {
            m_Stepping[step].push_back(&component);
        }
    }
}

template <class Visit>
void Scene::ForEachIn(Component::kSTEP step, Visit visit) {
    const std::vector<Component*>& list = m_Stepping[step];
    // The count is fixed at the start, so components enlisted during the walk wait for the next
    // one. Indexing stays valid if the list grows and reallocates.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]->m_IsRunning && IsAwake(*list[i])) visit(*list[i]);
    }
}

void Scene::BeginFrame() {
    ++m_Steps;
    std::erase_if(m_Sheets, [](const Ref<Node>& sheet) { return !sheet || !sheet->IsActive(); });
    m_IsSuspended = !m_Sheets.empty();
    // Of several open sheets, the last in the list has the foreground.
    m_Foreground = m_IsSuspended ? m_Sheets.back() : Ref<Node>();
}

void Scene::Step() {
    if (Time::Delta() > 0 && !m_IsSuspended) {
        ForEachIn(Component::Physics, [this](Component& component) {
            if (component.m_ShownAtPass < m_ContactPasses) component.PhysicsStep();
        });
        // Raised before the pass, so a component enlisted by a contact callback also waits for the
        // following pass.
        ++m_ContactPasses;
        m_Contacts.Pass();
    }

    ForEachIn(Component::Frame, [](Component& component) {
        if (!std::exchange(component.m_IsStarted, true)) component.OnStart();
        // Checked again because OnStart may have switched the component off.
        if (component.m_IsRunning) component.FrameStep();
    });
    m_Scheduler.Step();
    ForEachIn(Component::Animation, [](Component& component) { component.AnimationStep(); });
    FreeDestroyed();
}

void Scene::AnnounceFocus(bool hasFocus) {
    for (Component* component : AllComponents()) {
        // Tested at the moment of the call, since an earlier OnFocus may have stopped this one.
        if (component->m_IsRunning) component->OnFocus(hasFocus);
    }
}

void Scene::FreeDestroyed() {
    m_Scheduler.Sweep();
    m_Contacts.Sweep();
    for (int step = 0; step < Component::kSTEP_COUNT; ++step) {
        std::erase_if(m_Stepping[step], [step](Component* component) {
            // The flag is updated along with the list, so that Enlist can add the component again
            // later.
            component->m_IsListed[step] = component->m_IsRunning && component->m_Wants[step];
            return !component->m_IsListed[step];
        });
    }

    // Components go before nodes, because each is reached through its node, which must still
    // exist. Taking the list by exchange lets destructors queue more without disturbing the loop.
    for (Component* dead : std::exchange(m_DeadComponents, {})) {
        std::erase_if(dead->m_Node->m_Components, [dead](const auto& component) { return component.get() == dead; });
    }
    // All are taken out of the tree before any is freed: one may be the ancestor of another.
    std::vector<std::unique_ptr<Node>> detached;
    // A dead child can still be detached after its dead parent, since `detached` keeps the parent
    // alive until the function ends.
    for (Node* dead : std::exchange(m_DeadNodes, {})) detached.push_back(dead->Detach());
}

}  // namespace engine
