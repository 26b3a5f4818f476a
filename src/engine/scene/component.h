#pragma once

#include "engine/core/signal.h"
#include "engine/markup/binding.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"

namespace pennaro {

class Painter;
struct Placement;

/// Behaviour attached to a node. It is created after everything below that node, and binds its widgets and values by
/// name where it declares them:
///
///     Handle<Text> price = Widget<Text>("buy/price");
///     int refillCost = Value<int>("refillCost");
class Component : public Object {
public:
    explicit Component(Binding& binding);

    Node& node;

    bool IsShown() const { return node.IsShown(); }

    /// Runs the task up to its first wait; hiding this component ends it. While hidden, nothing is started.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Lower ones are first shown and updated earlier, and are the last to hear of a pause or the quit.
    virtual int ExecutionOrder() const { return 0; }
    /// Lays out its node or that node's children. Called on the children first, and only after something has changed.
    virtual void Arrange() {}
    virtual void Draw(Painter&, const Placement&) {}
    /// Whether it draws just as it did while nothing of its node changes but where it lies, so that a painter may draw
    /// it again from what it kept. One that draws after its own clock or state says not.
    virtual bool DrawsAlike() const { return true; }
    /// Whether its last Draw drew the nodes below it too, which the engine then leaves out.
    virtual bool DrawsChildren() const { return false; }
    /// Whether it takes taps, or narrows those of its node to a part of the rectangle.
    virtual bool TakesTaps() const { return false; }
    virtual bool Covers(Vec2 /*localPoint*/) const { return true; }

protected:
    virtual void OnShown() {}
    /// Once, after whoever created or showed it has returned and before it is first drawn.
    virtual void OnFirstShown() {}
    /// The loop rests while nothing moves: a timer that must be punctual asks Engine::WakeWithin. Left as it is, it
    /// tells the loop that this component has nothing to do in a frame, and is not called again.
    virtual void OnFrame(float /*seconds*/) { isIdleInFrames = true; }
    /// Left as it is, the same.
    virtual void OnFixedStep() { isIdleInFixedSteps = true; }
    /// Also when it is destroyed while shown. Its tasks have been stopped.
    virtual void OnHidden() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}

    // For constructors and member initialisers only. What is missing fails the load with file, line and name.
    template <class T = Node>
    Handle<T> Widget(std::string_view path) const
    {
        return Bound().Widget<T>(path);
    }
    /// A component that stands before this one on the same node.
    template <class T>
    Handle<T> Sibling() const
    {
        return Bound().Widget<T>("");
    }
    template <class T>
    T Value(std::string_view attribute) const
    {
        return Bound().Value<T>(attribute);
    }
    template <class T>
    T Value(std::string_view attribute, T fallback) const
    {
        return Bound().Value<T>(attribute, std::move(fallback));
    }
    /// Makes the button at a path call an action, or an operation of this component.
    void OnClick(std::string_view path, Action action) const;
    template <class Self>
    void OnClick(std::string_view path, void (Self::*operation)())
    {
        OnClick(path, [this, operation] { (static_cast<Self*>(this)->*operation)(); });
    }
    Binding& Bound() const;

private:
    friend class Node;
    friend class LifeCycle;

    void FollowNode();

    Binding* binding;
    std::vector<TaskHandle> tasks;
    bool awake = false;
    bool started = false;
    bool isIdleInFrames = false;
    bool isIdleInFixedSteps = false;
    /// Which of the components made this one is, which orders those of an execution order.
    std::uint64_t madeAs = 0;
};

} // namespace pennaro
