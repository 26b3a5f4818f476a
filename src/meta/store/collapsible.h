#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// A row that can vanish and then give up its room in the list smoothly.
class Collapsible : public Component {
public:
    using Component::Component;

    /// The row has its looks back when the action runs, and the action is expected to hide it.
    void Collapse(Action onCollapsed);
    /// Calls off a collapse.
    void Restore();

protected:
    void OnHidden() override { Restore(); }

private:
    Task LayoutElementAciveFalse(Action onCollapsed);

    const Vec2 fullSize = node.Size();
};

} // namespace pennaro
