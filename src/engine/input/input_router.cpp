/*
 * Queues input events and, on Dispatch, hands each to the On overload for its type. A press
 * hit-tests the point and remembers the nearest tap handler and the nearest drag handler from the
 * hit node upwards. Later moves either leave the tap possible or start a drag, which gives the tap
 * up. Text and every key but back go to the focused handler, which a press also chooses. Pointer
 * positions are converted to canvas coordinates before use.
 */
#include "engine/input/input_router.h"

#include "engine/engine.h"
#include "engine/scene/placement.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/screen.h"

#include <algorithm>

namespace pennaro {
namespace {

constexpr float kDragThreshold = 24;

Vec2 ToCanvas(Vec2 screenPoint)
{
    return TheEngine().Display().CanvasToScreen().Undo(screenPoint);
}

bool IsHit(const Placement& placement, Vec2 point)
{
    // A node whose components take no taps still counts if it blocks them, and so hides what lies
    // beneath. The clip is compared with the canvas point, the bounds and components with the
    // local one.
    const auto& components = placement.node->Components();
    if (!placement.node->BlocksTaps() && std::ranges::none_of(components, &Component::TakesTaps))
        return false;
    const Vec2 local = placement.transform.Undo(point);
    return placement.clip.Contains(point) && placement.bounds.Contains(local) &&
           std::ranges::all_of(components, [local](const auto& component) { return component->Covers(local); });
}

template <class Handler>
Handler* NearestHandler(Node* node)
{
    // A handler that takes no taps just now is passed over, and the search goes on to its
    // ancestors.
    for (; node; node = node->Parent())
        if (auto* handler = node->Get<Handler>(); handler && handler->TakesTaps())
            return handler;
    return nullptr;
}

} // namespace

Node* InputRouter::HitTest(Vec2 point)
{
    Engine& engine = TheEngine();
    engine.Settle();
    const auto placements = PlaceShownNodes(engine.Canvas(), PlacementUse::hitTesting);
    // Searched from the back, so of two overlapping nodes the one placed later is hit.
    const auto hit = std::find_if(placements.rbegin(), placements.rend(),
                                  [point](const Placement& placement) { return IsHit(placement, point); });
    // In the background a topmost hit outside the overlay gives null; nodes beneath it are not
    // tried.
    if (hit == placements.rend() || (engine.IsInBackground() && !hit->node->IsWithin(engine.Scenes().Overlay())))
        return nullptr;
    return hit->node;
}

TapHandler* InputRouter::TapTarget(Vec2 point)
{
    return NearestHandler<TapHandler>(HitTest(point));
}

void InputRouter::Post(InputEvent event)
{
    queue.push_back(std::move(event));
}

void InputRouter::Dispatch()
{
    // The queue is emptied before the first handler runs, so an event posted by a handler waits
    // for the next Dispatch.
    for (const InputEvent& event : std::exchange(queue, {}))
        std::visit([this](const auto& each) { On(each); }, event);
}

void InputRouter::CancelPointer()
{
    ReleasePressed();
    // The state is cleared before the callback, and OnDragEnd is sent only if the drag had really
    // begun.
    const auto released = std::exchange(grabbed, {});
    if (std::exchange(dragging, false) && released)
        released->OnDragEnd();
}

void InputRouter::ReleasePressed()
{
    if (const auto released = std::exchange(pressed, {}))
        released->OnRelease();
}

void InputRouter::SetFocus(KeyHandler* handler)
{
    if (focus.Get() == handler)
        return;
    // The focus changes before either handler is told, so both see the new state when called.
    if (const auto previous = std::exchange(focus, handler))
        previous->OnFocusChanged();
    if (handler)
        handler->OnFocusChanged();
}

void InputRouter::On(PointerDown event)
{
    CancelPointer();
    lastPoint = ToCanvas(event.at);
    Node* hit = HitTest(lastPoint);
    pressed = NearestHandler<TapHandler>(hit);
    grabbed = NearestHandler<DragHandler>(hit);
    // A press on anything that is not a KeyHandler, or on nothing, gives null here and so clears
    // the focus.
    SetFocus(dynamic_cast<KeyHandler*>(pressed.Get()));
    if (pressed)
        pressed->OnPress();
    if (grabbed)
        grabbed->OnGrab();
}

void InputRouter::On(PointerMoved event)
{
    const Vec2 point = ToCanvas(event.at);
    // Until the drag begins, lastPoint stays where the press was. From (100, 100), a move to (110,
    // 110) is about 14 away and ignored; one to (100, 124) is 24 away, begins the drag and passes
    // on the whole (0, 24).
    if (!grabbed || !grabbed->IsShown() || (!dragging && (point - lastPoint).Length() < kDragThreshold))
        return;
    if (!std::exchange(dragging, true)) {
        ReleasePressed();
        grabbed->OnDragBegin();
    }
    grabbed->OnDrag(point - std::exchange(lastPoint, point));
}

void InputRouter::On(PointerUp event)
{
    const Vec2 point = ToCanvas(event.at);
    // Copied because CancelPointer empties pressed. OnRelease therefore comes before OnTap, and a
    // drag has already emptied pressed, so it never ends in a tap.
    const Handle<TapHandler> tapped = pressed;
    CancelPointer();
    if (tapped && TapTarget(point) == tapped.Get())
        tapped->OnTap(point);
}

void InputRouter::On(WheelTurned event) const
{
    if (auto* handler = NearestHandler<DragHandler>(HitTest(ToCanvas(event.at))); handler && !dragging)
        handler->OnWheel(event.notches);
}

void InputRouter::On(const TextTyped& event) const
{
    if (KeyHandler* handler = Focused())
        handler->OnText(event);
}

void InputRouter::On(const TextComposed& event) const
{
    if (KeyHandler* handler = Focused())
        handler->OnComposition(event);
}

void InputRouter::On(Key key) const
{
    if (key == Key::back)
        backPressed.Emit();
    else if (KeyHandler* handler = Focused())
        handler->OnKey(key);
}

} // namespace pennaro
