#include "engine/tasks/off_main_thread.h"

#include <condition_variable>
#include <mutex>

namespace pennaro {
namespace {

struct Counter {
    std::mutex mutex;
    std::condition_variable ended;
    int inFlight = 0;
};

Counter& TheCounter()
{
    static Counter counter;
    return counter;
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

void WorkInFlight::Add()
{
    const std::scoped_lock lock(TheCounter().mutex);
    ++TheCounter().inFlight;
}

void WorkInFlight::End()
{
    Counter& counter = TheCounter();
    {
        const std::scoped_lock lock(counter.mutex);
        --counter.inFlight;
    }
    counter.ended.notify_all();
}

} // namespace pennaro
