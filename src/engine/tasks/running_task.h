#pragma once

#include "engine/tasks/waits.h"

#include <optional>

namespace pennaro {

/// A started task together with the tasks it is awaiting: knows where to go on, and when.
class RunningTask : public Object {
public:
    explicit RunningTask(Task started);

    /// Runs up to the next wait or the end.
    void Resume();
    void Stop();
    bool HasEnded() const { return stopped; }
    const Wait& CurrentWait() const { return wait; }

    void Suspend(Task::Coroutine at, Wait until);
    /// Passes control to an awaited task or back to its caller; with none the task has finished.
    void ContinueAt(Task::Coroutine next);

private:
    std::optional<Task> task;
    Task::Coroutine resumePoint;
    Wait wait;
    bool waiting = false;
    bool executing = false;
    bool stopped = false;
};

} // namespace pennaro
