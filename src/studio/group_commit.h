#pragma once

#include "studio/store_connection.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace pennaro {

/// Writes on one connection, for many threads. The writes that arrive while one is under way wait, and are then made
/// together, in one transaction: its commit took longer than a score's rows, and each writer in turn woke the next.
/// The waiters go in the order in which they came, a group at a time.
class GroupCommit {
public:
    using Work = std::function<void(StoreConnection&)>;

    explicit GroupCommit(StoreConnection& writer) : writer(writer) {}

    /// Keeps all that the work changes, or nothing when it throws, and returns or throws once that is written.
    void Write(const Work& work);

private:
    struct Queued {
        const Work& work;
        std::exception_ptr failure;
        bool isDone = false;
    };

    /// For the thread that found nobody writing: it writes every waiting work, its own among them.
    void WriteQueued(std::unique_lock<std::mutex>& lock);
    void WriteTogether(const std::vector<Queued*>& group);

    StoreConnection& writer;
    std::mutex guard;
    std::condition_variable written;
    std::vector<Queued*> queued;
    bool isWriting = false;
};

} // namespace pennaro
