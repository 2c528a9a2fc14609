/*
 * Counts waiting time down step by step and runs what has become due, delayed calls first and
 * coroutines after them. Start runs a routine at once up to its first wait, which notes the
 * suspended coroutine and a new Countdown in its Task, and Step resumes it from there. Cancelling
 * or stopping only marks an entry, which Sweep later removes.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/scene.h"

namespace engine {

Countdown::Countdown(float seconds, bool realTime)
    : remaining(seconds), isRealTime(realTime), startedIn(Scene::Get().Steps()) {}

bool Countdown::Tick() {
    // Sixty frames make a second although their sum is rounded.
    constexpr double kTOLERANCE = 1e-5;
    // Even a wait of 0 seconds is not up before the next step, so what a call or routine adds
    // while Step walks the lists does not run in the same walk.
    if (startedIn == Scene::Get().Steps()) return false;
    remaining -= isRealTime ? Time::RealDelta() : Time::Delta();
    return remaining <= kTOLERANCE;
}

Task::Task(Component& component, Routine started)
    : owner(&component),
      generation(component.m_RoutineGeneration),
      routine(std::move(started)),
      innermost(routine.m_Coroutine) {
    // The promise keeps this address, so a Task must stay where it is; the shared_ptr made in
    // Start sees to that while the list grows.
    routine.m_Coroutine.promise().task = this;
}

// A new generation number on the owner ends all routines started under the old one. The outermost
// coroutine is asked whether it is done, as a nested one may end long before the task does.
bool Task::IsRunning() const {
    return !isStopped && owner && owner->m_RoutineGeneration == generation && !routine.m_Coroutine.done();
}

void Routine::Wait::await_suspend(Coroutine waiting) const noexcept {
    Task& task = *waiting.promise().task;
    task.innermost = waiting;
    task.wait = Countdown(seconds, isRealTime);
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = m_Task.lock()) task->isStopped = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto task = m_Tasks.emplace_back(std::make_shared<Task>(owner, std::move(routine)));
    task->innermost.resume();
    return RoutineHandle(task);
}

void Scheduler::Delay(Component& owner, std::string_view name, float seconds, Action call) {
    m_Calls.push_back({&owner, std::string(name), Countdown(seconds, false), std::move(call)});
}

bool Scheduler::DelayedCall::Matches(const Component& component, std::string_view wanted) const {
    return call && owner.Get() == &component && (wanted.empty() || name == wanted);
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (DelayedCall& delayed : m_Calls) {
        // The entry itself stays, so that a call may cancel others without shifting the indices
        // that Step is using.
        if (delayed.Matches(owner, name)) delayed.call = nullptr;
    }
}

void Scheduler::Step() {
    // By index: both lists grow while they are walked.
    const Scene& scene = Scene::Get();
    for (std::size_t i = 0; i < m_Calls.size(); ++i) {
        DelayedCall& delayed = m_Calls[i];
        // Tick comes last, so time stands still for a suspended owner: with 2 seconds left, it
        // still has 2 when it wakes.
        if (delayed.owner && scene.IsAwake(*delayed.owner) && delayed.wait.Tick()) RunOnce(delayed.call);
    }
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        Task& task = *m_Tasks[i];
        if (task.IsRunning() && scene.IsAwake(*task.owner) && task.wait.Tick()) task.innermost.resume();
    }
}

void Scheduler::Sweep() {
    std::erase_if(m_Calls, [](const DelayedCall& delayed) { return !delayed.call || !delayed.owner; });
    std::erase_if(m_Tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace engine
