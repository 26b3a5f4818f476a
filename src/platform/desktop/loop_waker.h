#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace pennaro {

/// A thread of its own that wakes the resting loop when a descriptor can be read, or when a wait is over, so that the
/// loop's poll comes to see to it. It wakes it once, and again only after the poll has armed it.
class LoopWaker {
public:
    using Clock = std::chrono::steady_clock;

    /// The descriptor is the caller's, and outlives this.
    LoopWaker(int descriptor, std::function<void()> wake);
    LoopWaker(const LoopWaker&) = delete;
    LoopWaker& operator=(const LoopWaker&) = delete;
    ~LoopWaker();

    /// After the descriptor has been read: wakes when there is more to read, or at the latest after this long.
    void Arm(std::optional<Clock::duration> longest = std::nullopt);

private:
    void Run();
    /// Whether the descriptor can be read. False also when the wait is over, when stopped and when poked.
    bool AwaitReadable(std::optional<Clock::time_point> until);
    /// Ends the thread's wait, so that it looks at its state again.
    void Poke();

    int descriptor;
    int poke;
    std::function<void()> wake;
    std::mutex mutex;
    std::condition_variable armed;
    bool isArmed = false;
    bool isStopping = false;
    std::optional<Clock::time_point> deadline;
    std::thread thread;
};

} // namespace pennaro
