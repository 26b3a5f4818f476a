#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// A plain rectangle of one colour.
class Fill : public Component {
public:
    using Component::Component;

    Color CurrentColor() const { return color; }
    void SetColor(Color value) { node.Change(color, value); }

    void Draw(Painter& painter, const Placement& placement) override;

private:
    Color color = Value("color", kWhite);
};

} // namespace pennaro
