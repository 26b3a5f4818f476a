#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/component.h"

// The kinds of component that input is routed to. Points are in canvas coordinates.
namespace pennaro {

/// Hears of the taps on its node, and of those on descendants that have no handler of their own.
class TapHandler : public Component {
public:
    using Component::Component;

    bool TakesTaps() const override { return true; }
    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual void OnTap(Vec2 point) = 0;
};

/// Takes the pointer over from a pressed control once it has moved far enough.
class DragHandler : public Component {
public:
    using Component::Component;

    bool TakesTaps() const override { return true; }
    virtual void OnGrab() = 0;
    virtual void OnDragBegin() = 0;
    virtual void OnDrag(Vec2 movement) = 0;
    virtual void OnDragEnd() = 0;
    virtual void OnWheel(float notches) = 0;
};

/// Gets the keyboard while it has the focus, which a press anywhere else takes away.
class KeyHandler : public TapHandler {
public:
    using TapHandler::TapHandler;

    virtual void OnFocusChanged() = 0;
    virtual void OnText(const TextTyped& typed) = 0;
    virtual void OnComposition(const TextComposed& composed) = 0;
    virtual void OnKey(Key key) = 0;
};

} // namespace pennaro
