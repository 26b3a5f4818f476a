#pragma once

#include "engine/tasks/waits.h"

#include <chrono>
#include <future>
#include <memory>

struct SDL_Thread;

namespace pennaro {

/// Blocks until the work sent off the main thread so far has ended. A loop that plays frames faster than time passes,
/// as a test does, calls it before each frame: the work then seems to take no time, and every run plays the same.
void FinishWorkOffTheMainThread();

/// Whether work sent off the main thread has yet to end. No event wakes the frame loop when it does.
bool IsWorkOffTheMainThread();

/// Runs work on a thread of its own until it is destroyed, which waits for the work to end. It is one of SDL's
/// threads, so that what SDL keeps for each thread, such as the text of its last error, goes with it.
class WorkThread {
public:
    explicit WorkThread(std::function<void()> work);
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;
    ~WorkThread();

private:
    std::unique_ptr<std::function<void()>> work;
    SDL_Thread* thread;
};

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
    explicit OffTheMainThread(std::function<T()> work) : thread(Deliver(std::move(work), result)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Coroutine coroutine) const
    {
        Until([this] {
            return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }).await_suspend(coroutine);
    }
    T await_resume() { return result.get(); }

private:
    /// The work that sets the result.
    static std::function<void()> Deliver(std::function<T()> work, std::future<T>& result)
    {
        auto promise = std::make_shared<std::promise<T>>();
        result = promise->get_future();
        return [work = std::move(work), promise] {
            try {
                promise->set_value(work());
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        };
    }

    std::future<T> result;
    WorkThread thread;
};

} // namespace pennaro
