#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// Lines up its active children along one axis. They keep their sizes, and their own places on the other axis.
class StackLayout : public Component {
public:
    float Spacing() const { return spacing; }
    const Margins& Padding() const { return padding; }

    void Arrange() override;

protected:
    enum class Axis { rightward, downward };

    StackLayout(Binding& binding, Axis axis) : Component(binding), axis(axis) {}

private:
    float Along(Vec2 size) const { return axis == Axis::rightward ? size.x : size.y; }
    float NeededLength() const;
    void Place(Node& child, float distance) const;

    Axis axis;
    float spacing = Value("spacing", 0.0f);
    Margins padding = Value("padding", Margins{});
    /// The share of the spare room that comes before the first child.
    float justify = Bound().Choice<float>("justify", {{"centre", 0.5f}, {"start", 0.0f}, {"end", 1.0f}});
    /// Takes exactly the length that its children need.
    bool fit = Value("fit", false);
};

class RowLayout : public StackLayout {
public:
    explicit RowLayout(Binding& binding) : StackLayout(binding, Axis::rightward) {}
};

class ColumnLayout : public StackLayout {
public:
    explicit ColumnLayout(Binding& binding) : StackLayout(binding, Axis::downward) {}
};

} // namespace pennaro
