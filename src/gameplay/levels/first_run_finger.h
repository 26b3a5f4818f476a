#pragma once

#include "engine/markup/instantiate.h"
#include "engine/scene/node.h"

namespace pennaro {

/// Puts the finger that shows a new player the way into a row or a cell.
inline Node& PointFingerAt(Node& target, const Prefab& prefab, Vec2 place)
{
    constexpr float kScale = 0.7f;
    Node& finger = prefab.Instantiate(target);
    finger.SetScale(kScale);
    finger.SetLocalPosition(place);
    return finger;
}

} // namespace pennaro
