#pragma once

#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <cstddef>
#include <functional>

namespace pennaro {

/// Threads that answer requests, and a bounded queue in front of them: past it, a request is turned away at once
/// rather than held in memory for longer than its client would wait.
class HandlerPool {
public:
    HandlerPool(std::size_t threads, std::size_t mostWaiting) : threads(threads), mostAtOnce(threads + mostWaiting) {}

    /// False, and the work is dropped, when the queue is full.
    bool TryRun(std::function<void()> work);
    /// Drops the work that has not started, and waits for the work under way.
    void Stop();

private:
    boost::asio::thread_pool threads;
    const std::size_t mostAtOnce;
    std::atomic<std::size_t> atOnce = 0;
};

} // namespace pennaro
