#pragma once

#include "engine/scene/placement.h"

#include <span>

namespace pennaro {

class Painter;

/// Has the components of each placed node draw, in order, leaving out the nodes below one whose component drew them.
void DrawPlaced(Painter& painter, std::span<const Placement> placements);
/// The same for a walk of the whole scene, where the painter may draw a node that only moved from what it kept.
void DrawPlaced(Painter& painter, const KeptPlacements& kept);

} // namespace pennaro
