/*
 * Sizes and places the active children in one pass, counting in half steps from the middle of the
 * padded area.
 */
#include "engine/widgets/grid.h"

#include <algorithm>

namespace pennaro {

void Grid::Arrange()
{
    const auto cells = node.ActiveChildren();
    const int count = static_cast<int>(cells.size());
    const int perLine = std::max(columns, 1);
    const int lines = (count + perLine - 1) / perLine;
    const Vec2 step = cellSize + spacing;
    if (fit)
        node.SetSize({node.Size().x, static_cast<float>(lines) * step.y - spacing.y + padding.top + padding.bottom});

    const Vec2 middle = node.Bounds().Centre() + Vec2{padding.left - padding.right, padding.bottom - padding.top} / 2;
    for (int index = 0; Node * cell : cells) {
        const int line = index / perLine;
        const int inLine = std::min(perLine, count - line * perLine);
        // In half steps from the middle: five cells in three columns give -2, 0, 2 across on the
        // first line and -1, 1 on the second, with heights of 1 and -1.
        const Vec2 halfSteps{static_cast<float>(2 * (index % perLine) - inLine + 1),
                             static_cast<float>(lines - 1 - 2 * line)};
        cell->SetSize(cellSize);
        cell->SetLocalPosition(middle + halfSteps * step / 2 - cell->Bounds().Centre());
        ++index;
    }
}

} // namespace pennaro
