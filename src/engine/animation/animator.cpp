/*
 * Runs one clip at a time as a task that poses it every frame. SetTrigger stops whatever is
 * playing and starts Play. A clip that runs out ends through SkipToEnd, just like one skipped from
 * outside: last pose, then the follower, then the end event.
 */
#include "engine/animation/animator.h"

#include "engine/animation/tween.h"
#include "engine/markup/element.h"

#include <fmt/core.h>

namespace pennaro {

Animator::Animator(Binding& binding) : Component(binding), source(binding.element.source)
{
    for (const Element& child : binding.element.children)
        if (child.tag == "Clip")
            states.push_back({Clip(child, node), {}});
    // This waits until all clips are read, since a clip may be followed by a later one. An unknown
    // follower throws here and not in the middle of playing.
    for (const State& state : states)
        if (!state.clip.next.empty())
            Find(state.clip.next);
}

Animator::State& Animator::Find(std::string_view name)
{
    for (State& state : states)
        if (state.clip.name == name)
            return state;
    throw MarkupError(fmt::format("{}: there is no clip \"{}\"", source, name));
}

void Animator::OnShown()
{
    for (const State& state : states)
        if (state.clip.autoplay)
            SetTrigger(state.clip.name);
}

void Animator::SetTrigger(std::string_view name)
{
    Stop();
    StartTask(Play(&Find(name)));
}

Task Animator::Play(State* state)
{
    current = state;
    const Clip& clip = state->clip;
    const TweenStep pose = [&clip](float progress) { clip.Pose(progress * clip.length); };
    // Loop does not return, so a looping clip ends only when its task is stopped.
    if (clip.loop)
        co_await Loop(clip.length, Easing::linear, pose);
    co_await Tween(clip.length, Easing::linear, pose);
    SkipToEnd();
}

void Animator::SkipToEnd()
{
    if (!current || current->clip.loop)
        return;
    const State& finished = *current;
    Stop();
    finished.clip.Pose(finished.clip.length);
    // The follower starts before the event, so a clip that a listener triggers replaces it and not
    // the other way round.
    if (!finished.clip.next.empty())
        SetTrigger(finished.clip.next);
    finished.ended.Emit();
}

void Animator::Stop()
{
    StopAllTasks();
    current = nullptr;
}

} // namespace pennaro
