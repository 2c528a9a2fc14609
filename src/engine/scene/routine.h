#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct Task;

/// Resumes in the next frame, whatever the time scale.
struct NextFrame {};

/// Resumes after that much game time, and never before the next frame.
struct Seconds {
    float value = 0;
};

/// The same in real time, which runs on at time scale 0.
struct RealSeconds {
    float value = 0;
};

/// A sequence in time, written as a coroutine. It can `co_await` NextFrame, Seconds, RealSeconds or another Routine,
/// and does nothing until Component::StartRoutine or another routine starts it.
///
/// It outlives the call that made it: take parameters by value, and do not write one as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Parks the whole chain of routines until the scheduler finds that the time is up.
    struct Wait {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Coroutine waiting) const noexcept;
        void await_resume() const noexcept {}

        float seconds;
        bool isRealTime;
    };

    /// Hands control to another coroutine of the chain.
    struct Switch {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> next;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Switch final_suspend() noexcept { return {caller}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait await_transform(NextFrame) { return {0, true}; }
        Wait await_transform(Seconds wait) { return {wait.value, false}; }
        Wait await_transform(RealSeconds wait) { return {wait.value, true}; }
        Switch await_transform(Routine&& inner) {
            inner.m_Coroutine.promise().task = task;
            inner.m_Coroutine.promise().caller = Coroutine::from_promise(*this);
            return {inner.m_Coroutine};
        }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

private:
    friend struct Task;

    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait, and no further.
    void Stop();

private:
    std::weak_ptr<Task> m_Task;
};

}  // namespace engine
