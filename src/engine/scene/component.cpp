/*
 * Keeps the life of a component in order: created once, switched between running and not,
 * destroyed once. Every change of enabled state, and destruction, goes through RefreshRunning,
 * which compares what should be with what is and calls the hooks on a difference. Routines and
 * delayed calls are handed to the scene's scheduler.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

namespace engine {

const ComponentType* Component::Type() const {
    return ComponentType::Find(typeid(*this));
}

std::string_view Component::ClassName() const {
    const ComponentType* type = Type();
    return type ? type->name : typeid(*this).name();
}

void Component::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (m_IsDying || IsDestroyed()) return;
    // The memory is given up later, so the hooks below still run on a live object.
    Scene::Get().FreeLater(*this);
    NotifyDestroy();
    MarkDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !m_Node->IsActive()) return {};
    return Scene::Get().GetScheduler().Start(*this, std::move(routine));
}

void Component::Invoke(std::string_view handler, float seconds) {
    // The name is resolved now, so a missing handler warns here and not after the delay.
    const Handler call = Handler::Of(*this, handler);
    if (!call) return Warn(fmt::format("missing handler {}.{}", ClassName(), handler));
    Scene::Get().GetScheduler().Delay(*this, handler, seconds, call);
}

void Component::Invoke(Action call, float seconds) {
    Scene::Get().GetScheduler().Delay(*this, {}, seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view handler) {
    Scene::Get().GetScheduler().Cancel(*this, handler);
}

void Component::NotifyCreate() {
    if (m_IsDying || std::exchange(m_IsCreated, true)) return;
    OnCreate();
}

void Component::NotifyDestroy() {
    // Marked as dying first, so RefreshRunning finds that it must stop: OnDisable comes before
    // OnDestroy, and a second call does nothing. A component that was never created gets no
    // OnDestroy.
    if (std::exchange(m_IsDying, true)) return;
    RefreshRunning();
    if (m_IsCreated) OnDestroy();
}

void Component::RefreshRunning() {
    const bool isRunning = m_IsCreated && m_IsEnabled && !m_IsDying && m_Node->IsActive();
    if (isRunning == m_IsRunning) return;

    // Set before the hooks, so one that switches the component again compares with the new state.
    // SetEnabled(false) inside OnEnable calls OnDisable at once.
    m_IsRunning = isRunning;
    if (isRunning) {
        Scene::Get().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace engine
