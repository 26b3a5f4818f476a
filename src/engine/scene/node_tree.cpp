/*
 * Owns and reshapes the tree: a node holds its children and components, while the parent pointer
 * only leads back. Moves go through Detach, which hands over ownership and leaves it to the caller
 * to set a new parent. A node is shown if it is active and its parent is shown; RefreshShown
 * spreads that downwards. Changes to shown nodes leave marks on them and their ancestors, which
 * the layout and placement walks take later.
 */
#include "engine/scene/node.h"

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/life_cycle.h"

#include <algorithm>

namespace pennaro {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node()
{
    // Components bind what lies below them and what was attached before them, so they go first, the newest first.
    while (!components.empty())
        components.pop_back();
}

std::unique_ptr<Node> Node::MakeRoot()
{
    auto root = std::make_unique<Node>("canvas");
    // Set directly, since SpreadShown counts a node without a parent as hidden.
    root->active = root->shown = true;
    root->layoutMarks.itself = true;
    return root;
}

// A copy of the pointers, so that a caller may detach children while going through it, as
// DestroyChildren does.
std::vector<Node*> Node::Children() const
{
    std::vector<Node*> snapshot(children.size());
    std::ranges::transform(children, snapshot.begin(), [](const auto& child) { return child.get(); });
    return snapshot;
}

std::vector<Node*> Node::ActiveChildren() const
{
    auto snapshot = Children();
    std::erase_if(snapshot, [](const Node* child) { return !child->active; });
    return snapshot;
}

// Each step searches the whole subtree of the last match, not just its children. There is no going
// back: if the nearest "a" holds no "b", "a/b" gives null even where another "a" does.
Node* Node::Find(std::string_view path)
{
    Node* found = this;
    for (const std::string_view step : Split(path, '/'))
        found = found ? found->FindNearest(step) : nullptr;
    return found;
}

Node* Node::FindNearest(std::string_view wanted)
{
    // The queue is read by index and never popped, so the shallowest match wins, and the node
    // itself is not tested.
    std::vector<Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string childName)
{
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    return child;
}

void Node::SetParent(Node& newParent)
{
    if (!parent)
        return;
    // The new parent must lie outside this subtree, or the nodes would own each other. Given its
    // present parent, the node moves to the end.
    newParent.children.push_back(Detach());
    parent = &newParent;
    RefreshShown();
}

void Node::SetParentInPlace(Node& newParent)
{
    // Both are read before the move, as they depend on the old parent. Scale and rotation are left
    // as they are, relative to the new one.
    const Vec2 place = CanvasPosition();
    const Vec2 size = Size();
    SetParent(newParent);
    SetSize(size);
    SetCanvasPosition(place);
}

int Node::SiblingIndex() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    Node* owner = parent;
    if (!owner)
        return;
    auto self = Detach();
    // The count is read after Detach: of four siblings, three are left, so the index 4 that
    // BringToFront passes becomes 3, the end.
    owner->children.insert(owner->children.begin() + std::clamp(index, 0, owner->ChildCount()), std::move(self));
    parent = owner;
}

void Node::BringToFront()
{
    if (parent)
        SetSiblingIndex(parent->ChildCount());
}

void Node::Destroy()
{
    Hide();
    // Ownership passes to the life cycle rather than ending here. The root has no parent to be
    // detached from, so it stays.
    if (parent)
        TheEngine().Life().Discard(Detach());
}

void Node::DestroyChildren() const
{
    for (Node* child : Children())
        child->Destroy();
}

std::unique_ptr<Node> Node::Detach()
{
    // Marks climb through the parent link, so this comes before the link is cut. The caller makes
    // sure that there is a parent.
    MarkChanged();
    const auto slot = parent->children.begin() + SiblingIndex();
    auto self = std::move(*slot);
    parent->children.erase(slot);
    parent = nullptr;
    return self;
}

void Node::SetActive(bool isActive)
{
    if (std::exchange(active, isActive) != isActive)
        RefreshShown();
}

void Node::RefreshShown()
{
    // The whole subtree has its new state before any component hears of it. Children wake up before their parents and
    // go to sleep after them, so a screen always deals with working parts.
    std::vector<Component*> affected;
    // Marking does nothing on a hidden node, so it is done on both sides of the spreading: this
    // call counts for a node about to vanish, the second for one that has just appeared.
    MarkChanged();
    SpreadShown(affected);
    MarkChanged();
    if (!shown)
        std::ranges::reverse(affected);
    for (Component* component : affected)
        component->FollowNode();
}

void Node::SpreadShown(std::vector<Component*>& affected)
{
    const bool isShown = active && parent && parent->shown;
    // Where the state stays the same, nothing below can differ either, so the descent ends.
    if (std::exchange(shown, isShown) == isShown)
        return;
    for (const auto& child : children)
        child->SpreadShown(affected);
    for (const auto& component : components)
        affected.push_back(component.get());
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *components.emplace_back(std::move(component));
    // The binding may be a local of the caller, as in ProcessHost, and must not be reached through
    // the component afterwards.
    attached.binding = nullptr;
    TheEngine().Life().Add(attached);
    attached.FollowNode();
    return attached;
}

void Node::MarkChanged() const
{
    if (!shown)
        return;
    layoutMarks.itself = placementMarks.itself = true;
    MarkMoved();
}

void Node::MarkMoved() const
{
    if (!shown)
        return;
    // Unlike MarkChanged, this leaves the node's own layout unmarked; the ancestors still get both
    // marks, by which the walks find their way down.
    placementMarks.moved = true;
    for (const Node* above = parent; above; above = above->parent)
        above->layoutMarks.below = above->placementMarks.below = true;
    TheEngine().MarkLayoutAndRedraw();
}

} // namespace pennaro
