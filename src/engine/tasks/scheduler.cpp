/*
 * Starts tasks, resumes those whose wait is over and works out when the next frame is needed.
 * Start runs a task at once, up to its first wait; from then on Run, given a phase and the game
 * time, carries it on and lastly drops the tasks that have ended.
 */
#include "engine/tasks/scheduler.h"

#include <algorithm>
#include <limits>

namespace pennaro {
namespace {

bool IsOver(const Wait& wait, Phase phase, double now)
{
    return wait.phase == phase && wait.time <= now && (!wait.condition || wait.condition());
}

} // namespace

TaskHandle Scheduler::Start(Task task, std::vector<TaskHandle>& hosted)
{
    RunningTask& running = *tasks.emplace_back(std::make_unique<RunningTask>(std::move(task)));
    std::erase_if(hosted, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    hosted.emplace_back(running);
    running.Resume();
    return TaskHandle(running);
}

void Scheduler::Run(Phase phase, double now)
{
    // Tasks started during this pass have only just begun their wait.
    const std::size_t count = tasks.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Resume may start tasks and so reallocate the vector; the reference holds because each
        // RunningTask has its own allocation.
        RunningTask& task = *tasks[index];
        if (!task.HasEnded() && IsOver(task.CurrentWait(), phase, now))
            task.Resume();
    }
    std::erase_if(tasks, [](const auto& task) { return task->HasEnded(); });
}

double Scheduler::NextDeadline(double now) const
{
    double deadline = std::numeric_limits<double>::infinity();
    for (const auto& task : tasks) {
        const Wait& wait = task->CurrentWait();
        // A past time counts as now: with now at 5, waits for 3 and 8 give 5.
        if (!task->HasEnded() && (!wait.condition || wait.condition()))
            deadline = std::min(deadline, std::max(wait.time, now));
    }
    return deadline;
}

} // namespace pennaro
