/*
 * Steps the fake world: the clock moves first, so that callbacks see the new time, then queued
 * calls run, then the network answers.
 */
#include "support/fakes/fake_platform.h"

namespace pennaro {

FakePlatform::FakePlatform(const std::string& dataFolder) : files(dataFolder, later) {}

FakePlatform::~FakePlatform() = default;

void FakePlatform::Poll(float realSeconds)
{
    clock.Advance(realSeconds);
    later.Run();
    http.Poll(realSeconds);
}

void FakePlatform::EndProcess()
{
    // Emptied in place, because the fakes hold references to this very queue.
    later = {};
    http.DropWaiting();
}

bool FakePlatform::IsBusy() const
{
    return !later.IsEmpty() || http.IsBusy();
}

} // namespace pennaro
