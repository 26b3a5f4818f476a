#include "studio/studio_store.h"

#include "support/log_watch.h"
#include "support/temporary_folder.h"

#include <fmt/core.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace pennaro {
namespace {

TEST(StudioStore, ReadsThatFailLeaveTheirTurnToTheNext)
{
    const TemporaryFolder folder;
    StudioStore store(folder.Path() + "/studio.sqlite");
    for (unsigned failed = 0; failed <= std::thread::hardware_concurrency(); ++failed)
        EXPECT_THROW(store.Read([](const StoreConnection&) { throw std::runtime_error("broken"); }),
                     std::runtime_error);

    bool read = false;
    store.Read([&read](const StoreConnection&) { read = true; });
    EXPECT_TRUE(read);
}

TEST(StudioStore, ClosesAtOnceAfterALargeWriteWithoutAFailedCopyOfItsLog)
{
    const TemporaryFolder folder;
    const LogWatch log;
    // Each round writes enough for a copy of the log to be due, and closes while that copy may be under way.
    for (int round = 0; round < 5; ++round) {
        StudioStore store(folder.Path() + "/studio.sqlite");
        store.Write([round](StoreConnection& writer) {
            for (int player = 0; player < 5000; ++player)
                writer.Keep(19, "all-time",
                            {.userId = fmt::format("{:04}-{:027}", round, player), .stars = player, .metadata = "{}"});
        });
    }
    EXPECT_FALSE(log.Contains("could not copy its log"));
}

} // namespace
} // namespace pennaro
