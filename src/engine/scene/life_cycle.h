#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <utility>

namespace pennaro {

/// Calls the shown components, in execution order and then in the order of their creation, and frees destroyed nodes.
class LifeCycle {
public:
    void Add(Component& component);
    /// Of a component that has just been shown, which may have something to do in frames again.
    void Wake(Component& component) { woken.push_back(&component); }
    /// Of a component that has just been shown, and has not been shown before.
    void ExpectFirstShow(Component& component) { firstShowsDue.push_back(&component); }
    bool HasFirstShowsDue() const { return !firstShowsDue.empty(); }

    void RunFirstShows();
    void RunFixedStep();
    void RunFrame(float seconds);
    void Pause();
    void Resume();
    void Quit();

    void Discard(std::unique_ptr<Node> node) { discarded.push_back(std::move(node)); }
    void FreeDiscarded();

    template <class T>
    std::vector<T*> FindShown()
    {
        std::vector<T*> found;
        for (const auto* list : {&components, &added})
            for (Component* component : *list)
                if (T* match = component->awake ? dynamic_cast<T*>(component) : nullptr)
                    found.push_back(match);
        return found;
    }

private:
    /// The order in which components are called: by execution order, then by when they were made.
    static std::pair<int, std::uint64_t> RankOf(const Component* component);
    void AdmitAdded();
    void AdmitWoken();
    /// Moves those made due since into the rest of the pass, in order, where they come after the one it has reached.
    void JoinPass(std::vector<Component*>& pass, std::size_t reached);

    // Components made or shown during a pass wait in `added` and `woken`, so that the list being walked never changes.
    std::vector<Component*> components;
    /// Of the shown ones, those that may have something to do in a frame, and in a fixed step: most have nothing.
    std::vector<Component*> framed;
    std::vector<Component*> stepped;
    std::vector<Component*> added;
    std::vector<Component*> woken;
    std::uint64_t made = 0;
    std::vector<std::unique_ptr<Node>> discarded;
    /// Only these can be due, so that a frame that shows a few new rows does not look through every component.
    std::vector<Component*> firstShowsDue;
};

} // namespace pennaro
