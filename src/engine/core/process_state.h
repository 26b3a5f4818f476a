#pragma once

#include <functional>
#include <optional>

namespace pennaro {

void OnProcessEnd(std::function<void()> reset);

/// Drops every ProcessState, the newest first. The engine calls it when it is destroyed.
void ResetProcessState();

/// A static variable that lasts for one run of the game: made on first use and dropped with the engine, so that a
/// test can quit the game and launch it again.
template <class T>
class ProcessState {
public:
    T* operator->() { return &**this; }
    T& operator*()
    {
        if (!value) {
            value.emplace(Slot::kFresh);
            OnProcessEnd([this] { value.reset(); });
        }
        return value->content;
    }

private:
    // Constructing T behind a tag lets a class keep a static ProcessState of its own nested types.
    struct Slot {
        enum Tag { kFresh };
        explicit Slot(Tag) : content() {}
        T content;
    };

    std::optional<Slot> value;
};

} // namespace pennaro
