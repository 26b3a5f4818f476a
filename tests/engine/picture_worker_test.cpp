/*
 * Checks that a job which throws neither stops the worker nor is tried again. Both pictures are
 * wanted in every frame, and the good one is polled for until it arrives.
 */
#include "engine/draw/picture_worker.h"
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>

namespace pennaro {
namespace {

using namespace std::chrono_literals;

TEST(PictureWorker, AJobThatThrowsIsAPictureThatFailedAndTheNextOnesStillArrive)
{
    // Declared before the worker, so it is destroyed after it.
    const LogWatch log;
    PictureWorker worker;
    std::atomic<int> tries = 0;
    const auto failing = [&tries] {
        return PictureWorker::Work([&tries]() -> Picture {
            ++tries;
            throw std::bad_alloc();
        });
    };
    const auto good = [] { return PictureWorker::Work([] { return Picture{1, 1, {0xFF0000FF}}; }); };
    const auto frame = [&] {
        EXPECT_FALSE(worker.Want(1, failing));
        std::optional<Picture> made = worker.Want(2, good);
        worker.EndFrame();
        std::this_thread::sleep_for(1ms);
        return made;
    };

    std::optional<Picture> made;
    // The wait is bounded, so a picture that never arrives fails the test instead of hanging it.
    for (int count = 0; count < 2000 && !made; ++count)
        made = frame();
    ASSERT_TRUE(made);
    // Gives the worker the chance to repeat the failed job, which would raise the tries above 1.
    for (int count = 0; count < 20; ++count)
        frame();

    EXPECT_EQ(made->pixels.at(0), 0xFF0000FF);
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(log.Contains("A picture could not be made: std::bad_alloc"));
}

} // namespace
} // namespace pennaro
