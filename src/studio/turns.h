#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace pennaro {

/// A lock that lets its waiters in in the order in which they came. A plain mutex lets a newcomer overtake the threads
/// already asleep on it, so that among dozens of waiters a few wait many times longer than the rest.
class Turns {
public:
    void lock();
    void unlock();

private:
    std::mutex guard;
    bool taken = false;
    std::deque<std::condition_variable*> waiting;
    /// The waiter whom the last holder gave the lock to, until it wakes.
    const std::condition_variable* handedTo = nullptr;
};

} // namespace pennaro
