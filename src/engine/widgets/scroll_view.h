#pragma once

#include "engine/input/handlers.h"

namespace pennaro {

/// Moves its child "content" up and down behind its own rectangle: by dragging, with inertia, and by the mouse wheel.
class ScrollView : public DragHandler {
public:
    explicit ScrollView(Binding& binding);

    Node& Content() const { return *content; }
    /// How far the content has moved up; beyond either end only while it is pulled or springing back.
    float Offset() const { return offset; }
    /// Also ends any gliding.
    void SetOffset(float offset);
    /// 1 at the top and 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position) { SetOffset((1 - position) * Range()); }
    /// Units a second, positive toward the bottom of the content.
    void SetVelocity(float unitsPerSecond);
    /// Neither dragged nor gliding nor springing back.
    bool IsAtRest() const { return !dragging && !moving; }

    void Arrange() override;
    void OnGrab() override { SetVelocity(0); }
    void OnDragBegin() override;
    void OnDrag(Vec2 movement) override;
    void OnDragEnd() override;
    void OnWheel(float notches) override;

    Signal<> scrolled;
    /// A turn of the mouse wheel counts as a short drag.
    Signal<> dragBegan;
    Signal<> dragEnded;

protected:
    void OnFrame(float seconds) override;
    void OnHidden() override { SetOffset(Nearest(Offset())); }

private:
    float Range() const;
    /// The nearest offset at which the content can rest.
    float Nearest(float offset) const;
    void MoveTo(float to);
    /// While the content moves it lands on whole pixels, so that all that it shows moves by whole pixels alike and
    /// can be moved as pixels; at rest it stands exactly where it stopped.
    void PlaceContent();
    void MeasureDrag(float seconds);
    void Glide(float seconds);

    Handle<Node> content = Widget("content");
    float offset = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
    bool moving = false;
};

} // namespace pennaro
