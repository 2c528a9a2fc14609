#pragma once

#include <deque>

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace engine {

/// The finger, the wheel and the back key as this frame sees them. Positions are device pixels, origin bottom left.
///
/// The window or a script queues what happened. A frame takes at most one press, release or back key from the queue,
/// so even the quickest tap is seen going down and coming up.
class Input : public Current<Input> {
public:
    static Vec2 Pointer() { return Get().m_Pointer; }
    static bool IsHeld() { return Get().m_IsHeld; }
    static bool WasPressed() { return Get().m_Change == kCHANGE::Press; }
    static bool WasReleased() { return Get().m_Change == kCHANGE::Release; }
    static bool WasBackPressed() { return Get().m_Change == kCHANGE::Back; }
    /// Notches turned in this frame; away from the player is positive.
    static float Wheel() { return Get().m_Wheel; }

    void Press(Vec2 position);
    void Move(Vec2 position) { m_Queue.push_back({kCHANGE::Move, position}); }
    void Release() { m_Queue.push_back({kCHANGE::Release}); }
    void Back() { m_Queue.push_back({kCHANGE::Back}); }
    void Scroll(float notches) { m_Queue.push_back({kCHANGE::Scroll, {0, notches}}); }

    void BeginFrame();
    /// Lifts the finger and forgets the queue, when the game loses focus.
    void Reset();

private:
    enum class kCHANGE { None, Move, Scroll, Press, Release, Back };

    struct Happening {
        kCHANGE change;
        Vec2 value{0};
    };

    std::deque<Happening> m_Queue;
    Vec2 m_Pointer{0};
    float m_Wheel = 0;
    bool m_IsHeld = false;
    kCHANGE m_Change = kCHANGE::None;
};

}  // namespace engine
