#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// Gives its active children equal cells, line by line from the top, each line centred.
class Grid : public Component {
public:
    using Component::Component;

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size) { node.Change(cellSize, size); }
    int Columns() const { return columns; }
    void SetColumns(int count) { node.Change(columns, count); }

    void Arrange() override;

private:
    Vec2 cellSize = Value<Vec2>("cell");
    int columns = Value<int>("columns");
    Vec2 spacing = Value("spacing", Vec2{});
    Margins padding = Value("padding", Margins{});
    /// Takes exactly the height that its lines need; otherwise they stand in the middle.
    bool fit = Value("fit", false);
};

} // namespace pennaro
