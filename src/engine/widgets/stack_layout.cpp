/*
 * Adds up the length that the children need, then walks them in order, setting each one's leading
 * edge at a running distance from the left or the top.
 */
#include "engine/widgets/stack_layout.h"

namespace pennaro {

void StackLayout::Arrange()
{
    const float needed = NeededLength();
    if (fit)
        node.SetSize(axis == Axis::rightward ? Vec2{needed, node.Size().y} : Vec2{node.Size().x, needed});

    // Children of 100 and 50 with a spacing of 10 need 160; centred in 200 without padding, they
    // start at 20.
    float distance = Along({padding.left, padding.top}) + (Along(node.Size()) - needed) * justify;
    for (Node* child : node.ActiveChildren()) {
        Place(*child, distance);
        distance += Along(child->Size()) + spacing;
    }
}

float StackLayout::NeededLength() const
{
    const auto children = node.ActiveChildren();
    float length = Along({padding.left + padding.right, padding.top + padding.bottom});
    for (const Node* child : children)
        length += Along(child->Size()) + spacing;
    // The loop adds a gap after the last child too; with no children there is none to take off.
    return children.empty() ? length : length - spacing;
}

void StackLayout::Place(Node& child, float distance) const
{
    const Vec2 own = child.LocalPosition();
    if (axis == Axis::rightward)
        child.SetLocalPosition({node.Bounds().min.x + distance - child.Bounds().min.x, own.y});
    else
        child.SetLocalPosition({own.x, node.Bounds().max.y - distance - child.Bounds().max.y});
}

} // namespace pennaro
