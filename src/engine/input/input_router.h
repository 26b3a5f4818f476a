#pragma once

#include "engine/input/handlers.h"

namespace pennaro {

/// Takes input events to the widgets they are meant for.
class InputRouter {
public:
    /// Queues an event for the next frame.
    void Post(InputEvent event);
    bool HasQueued() const { return !queue.empty(); }
    void Dispatch();
    /// Lets go of whatever is pressed or dragged, without a tap.
    void CancelPointer();

    /// The topmost node that takes a tap at this canvas point, or null.
    static Node* HitTest(Vec2 point);
    /// The control that a tap at this canvas point would reach, or null.
    static TapHandler* TapTarget(Vec2 point);

    KeyHandler* Focused() const { return focus && focus->IsShown() ? focus.Get() : nullptr; }
    void SetFocus(KeyHandler* handler);

    Signal<> backPressed;

private:
    void On(PointerDown event);
    void On(PointerMoved event);
    void On(PointerUp event);
    void On(WheelTurned event) const;
    void On(const TextTyped& event) const;
    void On(const TextComposed& event) const;
    void On(Key key) const;
    void ReleasePressed();

    std::vector<InputEvent> queue;
    Handle<TapHandler> pressed;
    Handle<DragHandler> grabbed;
    Handle<KeyHandler> focus;
    Vec2 lastPoint;
    bool dragging = false;
};

} // namespace pennaro
