#pragma once

#include "engine/markup/instantiate.h"
#include "engine/scene/component.h"

namespace pennaro {

class ColorsBG;

/// The pots of a flag's colours, named "pot0" and so on.
class Palette : public Component {
public:
    using Component::Component;

    /// In place of the pots that it had.
    std::vector<Handle<ColorsBG>> Offer(const std::vector<Color>& colors) const;

private:
    Vec2 PlaceOf(int index, int count) const;

    Prefab colorPaintPrefab = Value<Prefab>("colorPaintPrefab");
    /// From one pot's middle to the next.
    Vec2 pitch = Value<Vec2>("pitch");
};

} // namespace pennaro
