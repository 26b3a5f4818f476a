#pragma once

#include "engine/markup/instantiate.h"
#include "engine/scene/component.h"

namespace pennaro {

/// A burst of paper scraps that flutter down. It removes itself when they have faded, or with its screen.
class PaperEffect : public Component {
public:
    using Component::Component;

protected:
    void OnFirstShown() override;
    void OnHidden() override { node.Destroy(); }

private:
    Task Throw(Handle<Node> scrap) const;

    Prefab scrapPrefab = Value<Prefab>("scrap");
    int count = Value<int>("count");
    /// Of the fastest scrap, in units a second.
    float speed = Value<float>("speed");
};

} // namespace pennaro
