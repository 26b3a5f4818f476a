/*
 * Chains coroutines under one RunningTask: an awaited task becomes its resume point, and when it
 * finishes, its caller does again.
 */
#include "engine/tasks/task.h"

#include "engine/tasks/running_task.h"

namespace pennaro {

Task::~Task()
{
    if (coroutine)
        coroutine.destroy();
}

void Task::await_suspend(Coroutine caller) const
{
    coroutine.promise() = {caller.promise().running, caller};
    caller.promise().running->ContinueAt(coroutine);
}

void Task::promise_type::ReturnToCaller::await_suspend(Coroutine finished) const noexcept
{
    // A task that nobody awaits has a null caller, which ContinueAt takes as the end.
    finished.promise().running->ContinueAt(finished.promise().caller);
}

TaskHandle::TaskHandle(RunningTask& task) : task(task) {}

bool TaskHandle::IsRunning() const
{
    return task && !task->HasEnded();
}

void TaskHandle::Stop() const
{
    if (task)
        task->Stop();
}

} // namespace pennaro
