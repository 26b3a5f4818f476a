#pragma once

#include "studio/checkpoints.h"
#include "studio/group_commit.h"
#include "studio/store_connection.h"

#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <vector>

namespace pennaro {

/// What the studio remembers, in one SQLite file. Writes are made on one connection, one group at a time; reads run
/// beside them and beside each other, each on a connection of its own, which is lent to one thread at a time. No more
/// reads run at once than the machine has threads: more would take no less time, and each held its connection's pages
/// and its answer meanwhile. A database in memory cannot be shared between connections, so there reads are made among
/// the writes.
class StudioStore {
public:
    explicit StudioStore(const std::string& file);
    ~StudioStore();

    /// Keeps all that the work changes, or nothing when it throws.
    void Write(const GroupCommit::Work& work) { writes.Write(work); }
    /// The work sees the store as one write left it, whatever is written meanwhile.
    void Read(const std::function<void(const StoreConnection&)>& work);

private:
    std::unique_ptr<StoreConnection> LendReader();
    void GiveBack(std::unique_ptr<StoreConnection> reader);

    std::string file;
    std::unique_ptr<StoreConnection> writer;
    GroupCommit writes{*writer};
    /// None in memory, where there is no log. Stopped before the writer closes: a connection that closes copies the
    /// log itself, and a copy under way beside it would fail on the lock.
    std::unique_ptr<Checkpoints> checkpoints;
    std::counting_semaphore<> readersFree;
    std::mutex lending;
    std::vector<std::unique_ptr<StoreConnection>> idleReaders;
};

} // namespace pennaro
