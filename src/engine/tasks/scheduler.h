#pragma once

#include "engine/tasks/running_task.h"

#include <vector>

namespace pennaro {

/// Owns the started tasks and resumes each when its wait is over, in the order they were started.
class Scheduler {
public:
    /// Runs the task up to its first wait, after noting it in its host's list so that it can stop itself.
    TaskHandle Start(Task task, std::vector<TaskHandle>& hosted);
    void Run(Phase phase, double now);
    /// The game time at which a task next needs a frame; infinity when none does.
    double NextDeadline(double now) const;

private:
    std::vector<std::unique_ptr<RunningTask>> tasks;
};

} // namespace pennaro
