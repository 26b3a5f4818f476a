#include "studio/group_commit.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Savepoint.h>
#include <SQLiteCpp/Transaction.h>

#include <utility>

namespace pennaro {

void GroupCommit::Write(const Work& work)
{
    Queued mine{.work = work};
    std::unique_lock lock(guard);
    queued.push_back(&mine);
    written.wait(lock, [&] { return mine.isDone || !isWriting; });
    if (!mine.isDone)
        WriteQueued(lock);
    if (mine.failure)
        std::rethrow_exception(mine.failure);
}

void GroupCommit::WriteQueued(std::unique_lock<std::mutex>& lock)
{
    isWriting = true;
    const std::vector<Queued*> group = std::exchange(queued, {});
    lock.unlock();
    WriteTogether(group);
    lock.lock();
    for (Queued* write : group)
        write->isDone = true;
    isWriting = false;
    written.notify_all();
}

void GroupCommit::WriteTogether(const std::vector<Queued*>& group)
{
    try {
        // Takes the write lock at once: one taken after a read would fail at once, and not wait, for another writer.
        SQLite::Transaction transaction(writer.Database(), SQLite::TransactionBehavior::IMMEDIATE);
        for (Queued* write : group) {
            // Undoes only this work when it throws.
            SQLite::Savepoint own(writer.Database(), "own");
            try {
                write->work(writer);
                own.release();
            } catch (...) {
                write->failure = std::current_exception();
            }
        }
        transaction.commit();
    } catch (...) {
        for (Queued* write : group)
            if (!write->failure)
                write->failure = std::current_exception();
    }
}

} // namespace pennaro
