#include "engine/tasks/running_task.h"

namespace pennaro {

RunningTask::RunningTask(Task started) : task(std::move(started)), resumePoint(task->coroutine)
{
    resumePoint.promise().running = this;
}

void RunningTask::Resume()
{
    waiting = false;
    executing = true;
    while (!waiting && !stopped)
        resumePoint.resume();
    executing = false;
    if (stopped)
        task.reset();
}

void RunningTask::Stop()
{
    if (std::exchange(stopped, true))
        return;
    // A task that stops itself is still on the stack; Resume frees it once it has let go.
    if (!executing)
        task.reset();
}

void RunningTask::Suspend(Task::Coroutine at, Wait until)
{
    resumePoint = at;
    wait = std::move(until);
    waiting = true;
}

void RunningTask::ContinueAt(Task::Coroutine next)
{
    resumePoint = next;
    stopped = stopped || !next;
}

} // namespace pennaro
