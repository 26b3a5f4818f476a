#pragma once

#include "engine/tasks/task.h"

#include <functional>

namespace pennaro {

/// The moments of a frame at which tasks go on.
enum class Phase { fixedStep, frame, endOfFrame };

inline constexpr float kFixedStep = 0.02f;

/// What a task awaits: the next pass of a phase in which the game time has come and the condition holds.
struct Wait {
    Phase phase = Phase::frame;
    double time = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Coroutine coroutine);
    void await_resume() const noexcept {}
};

/// Awaiting it gives the duration of the frame in which the task goes on.
struct FrameWait : Wait {
    float await_resume() const;
};

/// Game time, which stands still while the game is in the background.
Wait Seconds(float seconds);
FrameWait NextFrame();
/// After the current frame has been drawn.
Wait EndOfFrame();
Wait FixedStep();
/// Checked once a frame, from the next one on.
Wait Until(std::function<bool()> condition);

} // namespace pennaro
