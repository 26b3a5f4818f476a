/*
 * Turns drags and wheel turns into an offset and raises the content by it. Input moves the offset
 * or sets a velocity; OnFrame then measures the speed of a drag, or lets the content glide or
 * spring back. Movement goes through MoveTo, which places the content, calls the virtual Arrange
 * and emits scrolled, in that order. Arrange pulls the offset into range only at rest, so a drag
 * may go beyond the ends.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/engine.h"
#include "engine/scene/screen.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

// Rates are those of an exponential decay, a second.
constexpr float kFriction = 3.2f;
constexpr float kSpringRate = 14;
constexpr float kDragMemoryRate = 20;
constexpr float kRestingSpeed = 20;
constexpr float kLongestOverpull = 220;
constexpr float kWheelDistance = 230;

float Decay(float rate, float seconds)
{
    return std::exp(-rate * seconds);
}

} // namespace

ScrollView::ScrollView(Binding& binding) : DragHandler(binding)
{
    node.SetClipsChildren(true);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
}

float ScrollView::Range() const
{
    return std::max(0.0f, content->Size().y - node.Size().y);
}

float ScrollView::Nearest(float offset) const
{
    return std::clamp(offset, 0.0f, Range());
}

float ScrollView::NormalizedPosition() const
{
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetOffset(float offset)
{
    // Leaves moving as it is, since Glide springs back through here; with no velocity, the next
    // Glide within range ends the movement.
    velocity = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float to)
{
    if (to == offset)
        return;
    offset = to;
    PlaceContent();
    Arrange();
    scrolled.Emit();
}

void ScrollView::PlaceContent()
{
    const float pixelsPerUnit = TheEngine().Display().ScaleFactor();
    content->SetY(dragging || moving ? std::round(offset * pixelsPerUnit) / pixelsPerUnit : offset);
}

void ScrollView::SetVelocity(float unitsPerSecond)
{
    velocity = unitsPerSecond;
    moving = true;
    TheEngine().WakeWithin(0);
}

void ScrollView::Arrange()
{
    if (!dragging && !moving)
        offset = Nearest(offset);
    PlaceContent();
}

void ScrollView::OnDragBegin()
{
    dragging = true;
    dragBegan.Emit();
}

void ScrollView::OnDrag(Vec2 movement)
{
    const float overpull = Offset() - Nearest(Offset());
    const bool pullsFurther = overpull * movement.y > 0;
    // Just beyond an end about half the movement counts, at 110 units a quarter and at 220 none;
    // pulling back counts in full.
    const float give = pullsFurther ? std::max(0.0f, 1 - std::abs(overpull) / kLongestOverpull) / 2 : 1;
    const float target = Offset() + movement.y * give;
    draggedThisFrame += movement.y;
    MoveTo(std::clamp(target, -kLongestOverpull, Range() + kLongestOverpull));
}

void ScrollView::OnDragEnd()
{
    dragging = false;
    draggedThisFrame = 0;
    SetVelocity(velocity);
    dragEnded.Emit();
}

void ScrollView::OnWheel(float notches)
{
    dragBegan.Emit();
    // Speed over friction is the length of a glide, so one notch starts at 736 units a second to
    // go about 230.
    const float push = -notches * kWheelDistance * kFriction;
    SetVelocity(velocity * push > 0 ? velocity + push : push);
    dragEnded.Emit();
}

void ScrollView::OnFrame(float seconds)
{
    if (dragging)
        MeasureDrag(seconds);
    else if (moving)
        Glide(seconds);
    if (moving)
        TheEngine().WakeWithin(0);
}

void ScrollView::MeasureDrag(float seconds)
{
    // At 60 frames a second the latest frame weighs about 28%, so a finger held still before it
    // lifts leaves little speed.
    if (seconds > 0)
        velocity = Lerp(std::exchange(draggedThisFrame, 0) / seconds, velocity, Decay(kDragMemoryRate, seconds));
}

void ScrollView::Glide(float seconds)
{
    const float rest = Nearest(Offset());
    if (std::abs(Offset() - rest) > 1) {
        SetOffset(Lerp(rest, Offset(), Decay(kSpringRate, seconds)));
        return;
    }
    const float remaining = velocity * Decay(kFriction, seconds);
    // The distance covered while the speed decays: 320 units a second fall to about 232 in 0.1
    // seconds, which makes 27 units.
    const float target = rest + (velocity - remaining) / kFriction;
    velocity = target == Nearest(target) && std::abs(remaining) > kRestingSpeed ? remaining : 0;
    MoveTo(Nearest(target));
    moving = velocity != 0;
    if (!moving)
        PlaceContent();
}

} // namespace pennaro
