/*
 * Plays named clips one at a time. Binding turns the template's clips into states, Start stops the
 * current state and makes another current, and the animation step moves that one on.
 */
#include "engine/animation/animation.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(Animation);

void Animation::Play() {
    if (!m_States.empty()) Start(m_States.front());
}

void Animation::Play(std::string_view name) {
    if (AnimationState* state = GetState(name)) return Start(*state);
    Warn(fmt::format("missing clip {} on {}", name, GetNode().Path()));
}

void Animation::Stop() {
    m_WasStartedHidden = false;
    if (m_Current) m_Current->Stop();
}

AnimationState* Animation::GetState(int index) {
    return index >= 0 && index < StateCount() ? &m_States[index] : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    const auto found = std::ranges::find(m_States, name, &AnimationState::Name);
    return found == m_States.end() ? nullptr : &*found;
}

void Animation::OnBind(Binder& binder) {
    if (clips.Members().empty()) binder.Expected("clips by name", clips);
    // m_Current points into this vector, so it must not grow once a clip has started.
    for (const auto& [name, clip] : clips.Members()) m_States.emplace_back(name, binder, clip);
    clips = {};
}

void Animation::OnCreate() {
    if (autoPlay && !m_Current && GetNode().IsActiveSelf()) Play();
}

void Animation::OnShow() {
    // Chosen before Stop, which clears m_WasStartedHidden.
    AnimationState* chosen = m_WasStartedHidden ? m_Current : autoPlay ? GetState(0) : nullptr;
    if (m_Current) {
        Stop();
        // Poses are undone before the chosen clip starts; afterwards, this would wipe out its
        // first pose.
        for (const AnimationState& state : m_States) state.Undo();
    }
    if (chosen) Start(*chosen);
}

void Animation::AnimationStep() {
    if (m_Current) m_Current->Advance(speed * (realTime ? Time::RealDelta() : Time::Delta()), *this);
}

void Animation::Start(AnimationState& state) {
    Stop();
    // Set after Stop, which would reset it.
    m_WasStartedHidden = !GetNode().IsActiveSelf();
    m_Current = &state;
    state.Start();
}

}  // namespace engine
