#pragma once

#include <memory>
#include <string>

namespace engine {

class Binder;
class Component;
class Json;
struct Clip;

/// A named clip, and how far it has played.
class AnimationState {
public:
    AnimationState(std::string name, Binder& binder, const Json& clip);

    const std::string& Name() const { return m_Name; }
    float Length() const;
    /// Drives a playing clip by hand. It takes the pose, fires the events on the way and, from its length on, stops in
    /// this frame's animation step, even at time scale 0.
    void SetTime(float seconds) { m_Time = seconds; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    friend class Animation;
    friend class Animator;

    void Start();
    void Stop();
    void Undo() const;
    /// An event may start or stop any clip, or hide the player.
    void Advance(float seconds, const Component& player);
    bool FireEvents(const Component& player);

    std::string m_Name;
    std::shared_ptr<const Clip> m_Clip;
    float m_Time = 0;
    std::size_t m_NextEvent = 0;
    /// Changes with every start and stop.
    unsigned m_Run = 0;
    bool m_IsPlaying = false;
};

}  // namespace engine
