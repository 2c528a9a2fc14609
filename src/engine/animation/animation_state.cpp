/*
 * Moves one clip's time on, takes its pose and fires the events that have come due.
 */
#include "engine/animation/animation_state.h"

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

AnimationState::AnimationState(std::string name, Binder& binder, const Json& clip)
    : m_Name(std::move(name)), m_Clip(std::make_shared<Clip>(ReadClip(binder, clip))) {}

float AnimationState::Length() const {
    return m_Clip->length;
}

void AnimationState::Start() {
    ++m_Run;
    m_IsPlaying = true;
    m_Time = 0;
    m_NextEvent = 0;
    m_Clip->Sample(0);
}

void AnimationState::Stop() {
    ++m_Run;
    m_IsPlaying = false;
}

void AnimationState::Undo() const {
    m_Clip->Undo();
}

void AnimationState::Advance(float seconds, const Component& player) {
    if (!m_IsPlaying) return;

    m_Time += seconds;
    for (;;) {
        m_Clip->Sample(std::min(m_Time, Length()));
        if (!FireEvents(player) || m_Time + Clip::kTOLERANCE < Length()) return;
        if (!m_Clip->loop) return Stop();
        // With a length of 1 and a time of 1.25, the end pose is taken, the remaining events fire,
        // and the loop goes round with 0.25. The max covers a time just short of the length,
        // within the tolerance.
        m_Time = std::max(m_Time - Length(), 0.f);
        m_NextEvent = 0;
    }
}

/// False when an event cut this run of the clip short.
bool AnimationState::FireEvents(const Component& player) {
    const unsigned run = m_Run;
    const auto& events = m_Clip->events;
    while (m_NextEvent < events.size() && events[m_NextEvent].time <= m_Time + Clip::kTOLERANCE) {
        if (!player.IsRunning()) return false;
        // The index moves on before the handler runs, so a handler that restarts the clip leaves
        // it at 0.
        events[m_NextEvent++].handler();
        if (run != m_Run) return false;
    }
    return true;
}

}  // namespace engine
