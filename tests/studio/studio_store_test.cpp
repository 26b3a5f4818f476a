#include "studio/studio_store.h"

#include "support/temporary_folder.h"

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

} // namespace
} // namespace pennaro
