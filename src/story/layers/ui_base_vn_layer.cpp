#include "story/layers/ui_base_vn_layer.h"

namespace Kelvarine {

void SharedEvent::Subscribe(const Object& owner, Action handler) {
    const std::lock_guard lock(m_Lock);
    m_Event.Subscribe(owner, std::move(handler));
}

void SharedEvent::Unsubscribe(const Object& owner) {
    const std::lock_guard lock(m_Lock);
    m_Event.Unsubscribe(owner);
}

void SharedEvent::operator()() {
    const std::lock_guard lock(m_Lock);
    m_Event();
}

void UIBaseVNLayer::SetEnableDirection(bool isEnabled) {
    if (!isEnabled) OnFinishDirectionEvent();
    m_IsEnableDirection = isEnabled;
}

void UIBaseVNLayer::Direct(Routine effect) {
    StopVNCoroutine();
    m_IsEnableDirection = true;
    StartVNCoroutine(PlayToEnd(std::move(effect)));
}

Routine UIBaseVNLayer::PlayToEnd(Routine effect) {
    co_await std::move(effect);
    EndDirection();
}

void UIBaseVNLayer::EndDirection() {
    StopVNCoroutine();
    SetEnableDirection(false);
    ExecuteEndCallback();
}

void UIBaseVNLayer::StartVNCoroutine(Routine routine) {
    // One that is over has called back already, and the callback may have started the next.
    if (RoutineHandle started = StartRoutine(std::move(routine)); started.IsRunning()) m_Coroutine = started;
}

void UIBaseVNLayer::StopVNCoroutine() {
    std::exchange(m_Coroutine, {}).Stop();
}

}  // namespace Kelvarine
