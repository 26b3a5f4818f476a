/*
 * Carries a node's shown state over to its component: becoming shown queues it with the life
 * cycle, and becoming hidden stops the tasks it started.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/life_cycle.h"
#include "engine/tasks/scheduler.h"
#include "engine/widgets/button.h"

#include <stdexcept>

namespace pennaro {

Component::Component(Binding& binding) : node(binding.node), binding(&binding) {}

TaskHandle Component::StartTask(Task task)
{
    return IsShown() ? TheEngine().Tasks().Start(std::move(task), tasks) : TaskHandle();
}

void Component::StopAllTasks()
{
    // The list is emptied first, so that a task started or stopped meanwhile does not change the
    // one being walked.
    for (const TaskHandle& task : std::exchange(tasks, {}))
        task.Stop();
}

void Component::OnClick(std::string_view path, Action action) const
{
    Widget<Button>(path)->clicked.Connect(*this, std::move(action));
}

Binding& Component::Bound() const
{
    if (!binding)
        throw std::logic_error("\"" + node.Name() + "\" binds a name after its construction");
    return *binding;
}

void Component::FollowNode()
{
    // Stores the new state and compares it with the old, so a call without a change does nothing.
    if (std::exchange(awake, IsShown()) == IsShown())
        return;
    if (awake) {
        // Stays false until the first show has run, so one hidden before that is queued again
        // here.
        if (!started)
            TheEngine().Life().ExpectFirstShow(*this);
        TheEngine().Life().Wake(*this);
        OnShown();
    } else {
        StopAllTasks();
        OnHidden();
    }
}

} // namespace pennaro
