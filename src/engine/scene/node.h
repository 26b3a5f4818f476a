#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pennaro {

class Component;

/// How a pressed or inert control looks, apart from where its layout puts it.
struct Feedback {
    Vec2 offset;
    Color tint = kWhite;

    bool operator==(const Feedback&) const = default;
};

/// A named, anchored rectangle in the scene graph. It owns its children and its components.
///
/// The anchors span a part of the parent's rectangle (0 to 1); the node is that span enlarged by its size delta, with
/// its pivot at its position from the matching point of the span. Its own coordinates have the pivot at the origin and
/// y up. Canvas coordinates are those of the root, whose origin is the middle of the screen.
class Node : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;
    static std::unique_ptr<Node> MakeRoot();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // The tree. Later siblings are drawn above earlier ones.
    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the tree may be changed while walking it.
    std::vector<Node*> Children() const;
    std::vector<Node*> ActiveChildren() const;
    /// Each name of a path such as "hearts/count" is the nearest descendant so named; null when there is none.
    Node* Find(std::string_view path);
    bool IsWithin(const Node& ancestor) const;
    /// The new child is switched off, so that it can be prepared first.
    Node& AddChild(std::string childName);
    /// Becomes the last child there, keeping its anchors and position.
    void SetParent(Node& newParent);
    /// The same, but stays where it is on the screen.
    void SetParentInPlace(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// Hides it and takes it out of the tree now; it is freed, and handles to it go empty, at the end of the frame.
    void Destroy();
    void DestroyChildren() const;

    // Shown means switched on, with every ancestor switched on too.
    bool IsActive() const { return active; }
    bool IsShown() const { return shown; }
    void SetActive(bool isActive);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    // The rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value) { Change(pivot, value); }
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value)
    {
        if (position == value)
            return;
        position = value;
        MarkMoved();
    }
    void SetX(float x) { SetPosition({x, position.y}); }
    void SetY(float y) { SetPosition({position.x, y}); }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }
    /// Fills the parent.
    void Stretch(Margins margins = {});
    /// Where the edges are, measured inward from the anchors.
    Margins Offsets() const;
    void SetOffsets(Margins margins);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float factor) { SetScale({factor, factor}); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }

    // The same rectangle in its own, the parent's and the canvas's coordinates.
    Rect Bounds() const;
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 point);
    Rect CanvasBounds() const;
    Transform ToCanvas() const;
    /// The same as `Bounds` and `LocalPosition` where the parent's bounds are known, as they are to a walk down the
    /// tree, which spares working them out again from the root.
    Rect BoundsWithin(const Rect& outer) const;
    Vec2 LocalPositionWithin(const Rect& outer) const;

    // The look, which the children share.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { Change(opacity, value); }
    const Feedback& CurrentFeedback() const { return feedback; }
    void SetFeedback(const Feedback& value) { Change(feedback, value); }
    /// Lifts the subtree out of the tree's drawing order and clipping: a higher order is drawn above a lower one.
    std::optional<int> SortOrder() const { return sortOrder; }
    void SetSortOrder(std::optional<int> order) { Change(sortOrder, order); }
    bool ClipsChildren() const { return clipsChildren; }
    void SetClipsChildren(bool clips) { Change(clipsChildren, clips); }
    /// Keeps taps from what lies below, as a control does.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool blocks) { blocksTaps = blocks; }

    /// Asks for a new layout of it and what is above and below it, and a redraw, if the node is shown.
    void MarkChanged() const;
    /// The same for a node that has only moved within its parent: what it holds is laid out within it as before.
    void MarkMoved() const;
    /// Whether the node itself, or something below it, has changed since the last layout.
    struct LayoutMarks {
        bool itself = false;
        bool below = false;
        /// Of the placement marks: it has moved within its parent, and nothing else of it need have changed.
        bool moved = false;
    };
    /// Forgets them, for the layout that follows them.
    LayoutMarks TakeLayoutMarks() const { return std::exchange(layoutMarks, {}); }
    /// The same marks, kept apart for the walk that places the nodes to draw them.
    LayoutMarks TakePlacementMarks() const { return std::exchange(placementMarks, {}); }
    /// Where that walk put the node in the list that it keeps.
    std::size_t PlacedAt() const { return placedAt; }
    void SetPlacedAt(std::size_t index) const { placedAt = index; }
    /// Sets a property that shows on the screen.
    template <class T>
    void Change(T& property, const T& value) const
    {
        if (property == value)
            return;
        property = value;
        MarkChanged();
    }

private:
    Rect AnchorSpan() const;
    Rect SpanWithin(const Rect& outer) const;
    Rect BoundsOfSize(Vec2 size) const;
    Node* FindNearest(std::string_view wanted);
    std::unique_ptr<Node> Detach();
    void RefreshShown();
    void SpreadShown(std::vector<Component*>& affected);

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = false;
    bool shown = false;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;

    float opacity = 1;
    Feedback feedback;
    std::optional<int> sortOrder;
    bool clipsChildren = false;
    bool blocksTaps = false;
    mutable LayoutMarks layoutMarks;
    mutable LayoutMarks placementMarks;
    mutable std::size_t placedAt = std::numeric_limits<std::size_t>::max();
};

} // namespace pennaro
