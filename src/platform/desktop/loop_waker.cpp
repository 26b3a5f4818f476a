#include "platform/desktop/loop_waker.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace pennaro {

LoopWaker::LoopWaker(int descriptor, std::function<void()> wake)
    : descriptor(descriptor), poke(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), wake(std::move(wake)),
      thread([this] { Run(); })
{
}

LoopWaker::~LoopWaker()
{
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    armed.notify_one();
    Poke();
    thread.join();
    close(poke);
}

void LoopWaker::Arm(std::optional<Clock::duration> longest)
{
    const auto until = longest ? std::optional(Clock::now() + *longest) : std::nullopt;
    bool isSooner = false;
    {
        const std::lock_guard lock(mutex);
        // The thread may be waiting for a later moment, or for none.
        isSooner = isArmed && until && (!deadline || *until < *deadline);
        isArmed = true;
        deadline = until;
    }
    armed.notify_one();
    if (isSooner)
        Poke();
}

void LoopWaker::Run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        armed.wait(lock, [this] { return isArmed || isStopping; });
        if (isStopping)
            return;
        const auto until = deadline;
        lock.unlock();
        const bool isReadable = AwaitReadable(until);
        lock.lock();
        // The deadline may have moved while the thread waited.
        if (isStopping || !(isReadable || (deadline && Clock::now() >= *deadline)))
            continue;
        isArmed = false;
        deadline.reset();
        lock.unlock();
        wake();
        lock.lock();
    }
}

bool LoopWaker::AwaitReadable(std::optional<Clock::time_point> until)
{
    const int milliseconds = until
                                 ? static_cast<int>(std::max<Clock::rep>(
                                       std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now()).count(), 0))
                                 : -1;
    pollfd watched[] = {{descriptor, POLLIN, 0}, {poke, POLLIN, 0}};
    if (poll(watched, 2, milliseconds) <= 0)
        return false;
    if (watched[1].revents) {
        std::uint64_t pokes = 0;
        static_cast<void>(read(poke, &pokes, sizeof pokes));
    }
    return watched[0].revents != 0;
}

void LoopWaker::Poke()
{
    const std::uint64_t one = 1;
    static_cast<void>(write(poke, &one, sizeof one));
}

} // namespace pennaro
