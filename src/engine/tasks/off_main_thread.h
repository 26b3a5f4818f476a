#pragma once

#include "engine/tasks/waits.h"

#include <chrono>
#include <future>
#include <thread>

namespace pennaro {

/// Blocks until the work sent off the main thread so far has ended. A loop that plays frames faster than time passes,
/// as a test does, calls it before each frame: the work then seems to take no time, and every run plays the same.
void FinishWorkOffTheMainThread();

/// Whether work sent off the main thread has yet to end. No event wakes the frame loop when it does.
bool IsWorkOffTheMainThread();

namespace WorkInFlight {
/// Called on the main thread as work is sent.
void Add();
/// Called on the thread that did the work, once its result is there.
void End();
} // namespace WorkInFlight

/// Work that needs nothing of the game, done on a thread of its own while the frames go on. Awaiting it gives what the
/// work returned, or throws what it threw:
///
///     OffTheMainThread<LevelDocument> reading([text] { return Read(text); });
///     const LevelDocument levels = co_await reading;
///
/// A task stopped while it waits waits for the work to end, so that no work outlives the game.
template <class T>
class OffTheMainThread {
public:
    explicit OffTheMainThread(std::function<T()> work)
    {
        std::promise<T> promise;
        result = promise.get_future();
        WorkInFlight::Add();
        thread = std::thread([work = std::move(work), promise = std::move(promise)]() mutable {
            try {
                promise.set_value(work());
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
            WorkInFlight::End();
        });
    }
    OffTheMainThread(const OffTheMainThread&) = delete;
    OffTheMainThread& operator=(const OffTheMainThread&) = delete;
    ~OffTheMainThread() { thread.join(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Coroutine coroutine) const
    {
        Until([this] {
            return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }).await_suspend(coroutine);
    }
    T await_resume() { return result.get(); }

private:
    std::future<T> result;
    std::thread thread;
};

} // namespace pennaro
