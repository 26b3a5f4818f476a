#include "engine/tasks/waits.h"

#include "engine/engine.h"
#include "engine/tasks/running_task.h"

namespace pennaro {

void Wait::await_suspend(Task::Coroutine coroutine)
{
    coroutine.promise().running->Suspend(coroutine, std::move(*this));
}

float FrameWait::await_resume() const
{
    return TheEngine().FrameDuration();
}

Wait Seconds(float seconds)
{
    // A hair early, so that rounding never costs a whole frame; still never in the frame that began the wait.
    constexpr double kRounding = 1e-5;
    return {Phase::frame, TheEngine().Time() + std::max(seconds - kRounding, kRounding), {}};
}

FrameWait NextFrame()
{
    return {Seconds(0)};
}

Wait EndOfFrame()
{
    return {Phase::endOfFrame, 0, {}};
}

Wait FixedStep()
{
    return {Phase::fixedStep, 0, {}};
}

Wait Until(std::function<bool()> condition)
{
    return {Phase::frame, NextFrame().time, std::move(condition)};
}

} // namespace pennaro
