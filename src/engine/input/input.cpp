/*
 * Plays queued happenings into the state of one frame, stopping at the first that counts as a
 * change.
 */
#include "engine/input/input.h"

namespace engine {

void Input::Press(Vec2 position) {
    // Queued ahead of the press, so the pointer is in place when the press is seen.
    Move(position);
    m_Queue.push_back({kCHANGE::Press});
}

void Input::BeginFrame() {
    m_Change = kCHANGE::None;
    m_Wheel = 0;
    while (m_Change == kCHANGE::None && !m_Queue.empty()) {
        const auto [change, value] = m_Queue.front();
        m_Queue.pop_front();
        if (change == kCHANGE::Move) {
            m_Pointer = value;
        } else if (change == kCHANGE::Scroll) {
            m_Wheel += value.y;
        } else if (change == kCHANGE::Back) {
            // A press while held, or a release while not, is dropped and does not end the frame's
            // turn. Move, Press, Release takes two frames: the first ends at the press.
            m_Change = change;
        } else if (m_IsHeld != (change == kCHANGE::Press)) {
            m_IsHeld = !m_IsHeld;
            m_Change = change;
        }
    }
}

void Input::Reset() {
    m_Queue.clear();
    m_IsHeld = false;
    m_Change = kCHANGE::None;
}

}  // namespace engine
