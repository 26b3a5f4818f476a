#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace pennaro {

/// Plays the clips written inside its element, one at a time.
class Animator : public Component {
public:
    explicit Animator(Binding& binding);

    /// Plays the clip of that name from its start, in place of the current one.
    void SetTrigger(std::string_view name);
    /// Takes the last pose of the clip that is playing and ends it.
    void SkipToEnd();
    /// Leaves everything as it stands.
    void Stop();

    /// The end-of-clip event of the clip of that name. A looping clip never ends.
    Signal<>& Ended(std::string_view name) { return Find(name).ended; }

protected:
    void OnShown() override;
    void OnHidden() override { Stop(); }

private:
    struct State {
        Clip clip;
        Signal<> ended;
    };

    State& Find(std::string_view name);
    Task Play(State* state);

    std::string source;
    std::vector<State> states;
    State* current = nullptr;
};

} // namespace pennaro
