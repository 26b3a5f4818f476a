/*
 * Counts the work in flight on all threads, so that others can ask whether any is left or block
 * until none is. A WorkThread raises the count before it creates its thread, RunWork lowers it
 * once the work has returned, and the destructor joins the thread.
 */
#include "engine/tasks/off_main_thread.h"

#include "engine/core/sdl_owned.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <mutex>

namespace pennaro {
namespace {

/// The work that has yet to end, on every thread.
struct Counter {
    std::mutex mutex;
    std::condition_variable ended;
    int inFlight = 0;

    void Add()
    {
        const std::scoped_lock lock(mutex);
        ++inFlight;
    }

    void End()
    {
        {
            const std::scoped_lock lock(mutex);
            --inFlight;
        }
        ended.notify_all();
    }
};

Counter& TheCounter()
{
    static Counter counter;
    return counter;
}

int RunWork(void* work)
{
    (*static_cast<std::function<void()>*>(work))();
    TheCounter().End();
    return 0;
}

} // namespace

void FinishWorkOffTheMainThread()
{
    Counter& counter = TheCounter();
    std::unique_lock lock(counter.mutex);
    counter.ended.wait(lock, [&counter] { return counter.inFlight == 0; });
}

bool IsWorkOffTheMainThread()
{
    const std::scoped_lock lock(TheCounter().mutex);
    return TheCounter().inFlight > 0;
}

WorkThread::WorkThread(std::function<void()> work) : work(std::make_unique<std::function<void()>>(std::move(work)))
{
    // Counted before the thread exists: quick work could otherwise end first and take the count to
    // -1.
    TheCounter().Add();
    thread = SDL_CreateThread(RunWork, "work", this->work.get());
    if (!thread) {
        // RunWork will not run to lower the count, and one left above 0 would block
        // FinishWorkOffTheMainThread for ever.
        TheCounter().End();
        FailWithSdlError("start a thread");
    }
}

WorkThread::~WorkThread()
{
    SDL_WaitThread(thread, nullptr);
}

} // namespace pennaro
