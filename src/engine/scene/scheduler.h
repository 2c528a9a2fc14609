#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The time that something still has to wait.
struct Countdown {
    /// Starts in the current frame, which does not count.
    Countdown(float seconds, bool isRealTime);
    /// Counts one frame off, and says whether the time is up.
    bool Tick();

    double remaining;
    bool isRealTime;
    std::int64_t startedIn;
};

/// A started routine, with the routines that it is waiting for.
struct Task {
    Task(Component& owner, Routine routine);
    bool IsRunning() const;

    Ref<Component> owner;
    unsigned generation;
    Routine routine;
    std::coroutine_handle<> innermost;
    Countdown wait{0, true};
    bool isStopped = false;
};

/// Runs the delayed calls and the routines of all components, each kind in the order of starting.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Delay(Component& owner, std::string_view name, float seconds, Action call);
    /// An empty name means all of the owner's calls.
    void Cancel(const Component& owner, std::string_view name);

    void Step();
    /// Frees what has ended. Nothing may be running.
    void Sweep();

private:
    struct DelayedCall {
        bool Matches(const Component& component, std::string_view wanted) const;

        Ref<Component> owner;
        std::string name;
        Countdown wait;
        Action call;
    };

    std::vector<DelayedCall> m_Calls;
    std::vector<std::shared_ptr<Task>> m_Tasks;
};

}  // namespace engine
