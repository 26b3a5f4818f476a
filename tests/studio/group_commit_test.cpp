/*
 * Runs GroupCommit against real SQLite files to check how writes that share a transaction or meet
 * another connection behave. Each piece of work is a callable that gets the writer's connection,
 * and Write returns or throws to the thread that asked. Threads, a latch and short sleeps bring
 * about the overlaps.
 */
#include "studio/group_commit.h"

#include "support/temporary_folder.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace pennaro {
namespace {

TEST(GroupCommit, AWriteThatFailsUndoesOnlyItsOwnChangesAmongThoseWrittenWithIt)
{
    TemporaryFolder folder;
    StoreConnection writer(folder.Path() + "/store.sqlite", StoreConnection::Access::write);
    writer.Database().exec("CREATE TABLE kept (name TEXT NOT NULL)");
    GroupCommit writes(writer);
    const auto keep = [](const char* name) {
        return [name](StoreConnection& store) {
            store.Database().exec(std::string("INSERT INTO kept VALUES ('") + name + "')");
        };
    };

    std::latch othersAreOnTheirWay(2);
    // Set by the failing thread and read after the block below, whose end joins all three threads.
    std::exception_ptr failure;
    {
        // The first write holds the writer until the others have come, so that they are most likely written together.
        std::jthread first([&] {
            writes.Write([&](StoreConnection& store) {
                keep("first")(store);
                othersAreOnTheirWay.wait();
                // The others count down just before they call Write, so the latch alone does not
                // show that they are queued; the pause gives them time.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            });
        });
        std::jthread failing([&] {
            othersAreOnTheirWay.count_down();
            try {
                writes.Write([&](StoreConnection& store) {
                    keep("failing")(store);
                    // Thrown after the insert, so there is a row to undo, and the exception must
                    // come out of this caller's Write alone.
                    throw std::runtime_error("full");
                });
            } catch (const std::runtime_error&) {
                failure = std::current_exception();
            }
        });
        std::jthread last([&] {
            othersAreOnTheirWay.count_down();
            writes.Write(keep("last"));
        });
    }

    EXPECT_TRUE(failure);
    // The inner query sorts the names, as either of the two successful writes could have come
    // first.
    EXPECT_EQ(writer.Database()
                  .execAndGet("SELECT group_concat(name, ' ') FROM (SELECT name FROM kept ORDER BY name)")
                  .getString(),
              "first last");
}

TEST(GroupCommit, AWorkThatReadsBeforeItWritesWaitsForTheWriteOfAnotherConnection)
{
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/store.sqlite";
    StoreConnection writer(file, StoreConnection::Access::write);
    writer.Database().exec("PRAGMA journal_mode = WAL; CREATE TABLE kept (name TEXT NOT NULL)");
    GroupCommit writes(writer);
    SQLite::Database other(file, SQLite::OPEN_READWRITE);
    // Takes SQLite's write lock at once, before any change is made.
    other.exec("BEGIN IMMEDIATE");
    // Declared after the connection it uses, so it is joined before that connection closes.
    const std::jthread done([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.exec("ROLLBACK");
    });

    // A transaction that has already read is refused as busy without waiting when it turns to
    // write. The lock must therefore be waited for before the SELECT runs.
    writes.Write([](StoreConnection& store) {
        if (store.Database().execAndGet("SELECT count(*) FROM kept").getInt() == 0)
            store.Database().exec("INSERT INTO kept VALUES ('first')");
    });
    EXPECT_EQ(writer.Database().execAndGet("SELECT count(*) FROM kept").getInt(), 1);
}

} // namespace
} // namespace pennaro
