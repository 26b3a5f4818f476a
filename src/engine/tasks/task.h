#pragma once

#include "engine/core/handle.h"

#include <coroutine>
#include <utility>

namespace pennaro {

class RunningTask;

/// A sequence that plays over several frames. It does nothing until a component starts it or another task awaits it.
/// Take parameters by value, and never write one as a capturing lambda: the task outlives the call that made it.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningTask* running = nullptr;
        Coroutine caller;

        struct ReturnToCaller : std::suspend_always {
            void await_suspend(Coroutine finished) const noexcept;
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine caller) const;
    void await_resume() const noexcept {}

private:
    friend class RunningTask;
    explicit Task(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Refers to a started task without keeping it alive.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(RunningTask& task);

    bool IsRunning() const;
    /// Does nothing once the task has ended. A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<RunningTask> task;
};

} // namespace pennaro
