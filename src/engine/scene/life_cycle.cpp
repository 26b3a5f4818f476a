/*
 * Keeps raw pointers to components, sorted by rank, and calls their first shows, frames, fixed
 * steps, pauses and quit. New and woken components wait in queues that are merged before a walk
 * begins. Destroyed nodes are held until FreeDiscarded, which drops their components from the
 * lists before it frees them.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace pennaro {
namespace {

// Goes through the whole subtree, because freeing a node frees its children too.
void CollectComponents(const Node& node, std::unordered_set<const Component*>& collected)
{
    for (const auto& component : node.Components())
        collected.insert(component.get());
    for (int index = 0; index < node.ChildCount(); ++index)
        CollectComponents(node.Child(index), collected);
}

} // namespace

std::pair<int, std::uint64_t> LifeCycle::RankOf(const Component* component)
{
    return {component->ExecutionOrder(), component->madeAs};
}

void LifeCycle::Add(Component& component)
{
    component.madeAs = ++made;
    added.push_back(&component);
}

void LifeCycle::AdmitAdded()
{
    for (Component* component : std::exchange(added, {})) {
        // Goes after those of equal order. As `added` is in order of creation, the list stays
        // sorted by full rank, provided that a component's execution order never changes.
        const auto place =
            std::ranges::upper_bound(components, component->ExecutionOrder(), {}, &Component::ExecutionOrder);
        components.insert(place, component);
    }
}

void LifeCycle::AdmitWoken()
{
    for (Component* component : std::exchange(woken, {}))
        for (const auto& [list, isIdle] :
             {std::pair{&framed, component->isIdleInFrames}, std::pair{&stepped, component->isIdleInFixedSteps}}) {
            // Ranks are unique, so this finds the component itself if it is still listed, as when
            // it was hidden and shown again since the last walk, and it is not listed twice.
            const auto place = std::ranges::lower_bound(*list, RankOf(component), {}, RankOf);
            if (!isIdle && (place == list->end() || *place != component))
                list->insert(place, component);
        }
}

void LifeCycle::RunFirstShows()
{
    // Each pass goes through the components due in order, as one shown by another's first show joins the pass where it
    // comes later, and waits for the next where it comes before or has only just been made.
    while (!firstShowsDue.empty()) {
        // Leaves `added` empty, so that whatever JoinPass finds there was made during this pass.
        AdmitAdded();
        // May hold a component twice, if it was shown, hidden and shown again; `started` lets only
        // the first through.
        std::vector<Component*> pass = std::exchange(firstShowsDue, {});
        std::ranges::sort(pass, {}, RankOf);
        // By index, because JoinPass can grow the vector. It changes only what lies after `index`.
        for (std::size_t index = 0; index < pass.size(); ++index) {
            // One hidden again before its first show is due again when it is shown.
            if (!pass[index]->awake || std::exchange(pass[index]->started, true))
                continue;
            pass[index]->OnFirstShown();
            JoinPass(pass, index);
        }
    }
}

void LifeCycle::JoinPass(std::vector<Component*>& pass, std::size_t reached)
{
    const auto joins = [this, reached = RankOf(pass[reached])](const Component* component) {
        return RankOf(component) > reached && std::ranges::find(added, component) == added.end();
    };
    // Those that must wait move to the front and stay due. With (0,1) reached in a pass of (0,1),
    // (0,4), (5,2), a due (0,3) joins and a due (-1,6) waits; the merge gives (0,1), (0,3), (0,4),
    // (5,2).
    const auto joining = std::ranges::stable_partition(firstShowsDue, std::not_fn(joins)).begin();
    if (joining == firstShowsDue.end())
        return;
    const auto rest = static_cast<std::ptrdiff_t>(pass.size());
    pass.insert(pass.end(), joining, firstShowsDue.end());
    firstShowsDue.erase(joining, firstShowsDue.end());
    const auto byRank = [](const Component* one, const Component* other) { return RankOf(one) < RankOf(other); };
    std::sort(pass.begin() + rest, pass.end(), byRank);
    std::inplace_merge(pass.begin() + static_cast<std::ptrdiff_t>(reached) + 1, pass.begin() + rest, pass.end(),
                       byRank);
}

void LifeCycle::RunFixedStep()
{
    AdmitWoken();
    // One whose first show has not run yet is passed over but stays listed.
    for (Component* component : stepped)
        if (component->awake && component->started)
            component->OnFixedStep();
    // Done after the walk, so that nothing shifts during it. A hidden component comes back through
    // Wake; an idle one does not, as its flag stays set.
    std::erase_if(stepped,
                  [](const Component* component) { return !component->awake || component->isIdleInFixedSteps; });
}

void LifeCycle::RunFrame(float seconds)
{
    AdmitWoken();
    for (Component* component : framed)
        if (component->awake && component->started)
            component->OnFrame(seconds);
    std::erase_if(framed, [](const Component* component) { return !component->awake || component->isIdleInFrames; });
}

void LifeCycle::Pause()
{
    for (Component* component : std::vector(components.rbegin(), components.rend()))
        if (component->awake)
            component->OnPause();
}

void LifeCycle::Resume()
{
    for (Component* component : components)
        if (component->awake)
            component->OnResume();
}

void LifeCycle::Quit()
{
    for (Component* component : std::vector(components.rbegin(), components.rend()))
        if (component->awake)
            component->OnQuit();
}

void LifeCycle::FreeDiscarded()
{
    // Repeats in case freeing these nodes discards more.
    while (!discarded.empty()) {
        const auto nodes = std::exchange(discarded, {});
        std::unordered_set<const Component*> gone;
        for (const auto& node : nodes)
            CollectComponents(*node, gone);
        // Must come before `nodes` goes out of scope at the end of this round, which frees the
        // components that the set points to.
        for (auto* list : {&components, &framed, &stepped, &added, &woken, &firstShowsDue})
            std::erase_if(*list, [&gone](const Component* component) { return gone.contains(component); });
    }
}

} // namespace pennaro
