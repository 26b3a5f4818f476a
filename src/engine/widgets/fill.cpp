/*
 * Draws one flat colour over the whole rectangle that its placement gives.
 */
#include "engine/widgets/fill.h"

#include "engine/draw/painter.h"

namespace pennaro {

void Fill::Draw(Painter& painter, const Placement& placement)
{
    painter.Fill(color, placement.bounds, placement);
}

} // namespace pennaro
