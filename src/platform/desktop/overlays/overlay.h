#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// A dialog of the platform's, over the game. Game time stands still under it, so it moves only through Advance.
class Overlay : public Component {
public:
    explicit Overlay(Binding& binding);

    void Advance(float realSeconds);
    virtual bool IsMoving() const { return isClosing || openness < 1; }
    bool HasFaded() const { return isClosing && openness == 0; }

    /// Emitted once the game is back.
    Signal<> closed;

protected:
    /// The time that it spends fully open.
    virtual void Play(float /*realSeconds*/) {}
    void Close() { isClosing = true; }
    bool IsClosing() const { return isClosing; }

private:
    void ShowOpenness();

    Handle<Node> panel = Widget("panel");
    float openness = 0;
    bool isClosing = false;
};

} // namespace pennaro
