#pragma once

#include "engine/markup/instantiate.h"
#include "engine/widgets/stack_layout.h"
#include "gameplay/letters/row_split.h"

#include <array>

namespace pennaro {

/// The one or two rows of tiles that an answer is spelled into. A space or another symbol takes half a tile.
class TileRows : public Component {
public:
    using Component::Component;

    void CreateTiles(const SplitString& splitString);
    void Clear();

    /// In the order of the answer, whichever way it reads.
    Node& Tile(std::size_t index) const { return *tilesObjects.at(index); }

private:
    void AddTile(char32_t character, Node& row);
    void TilesLayout() const;

    std::array<Handle<RowLayout>, 2> tileParents{Widget<RowLayout>("upperRow"), Widget<RowLayout>("lowerRow")};
    float lowerRowY = tileParents[1]->node.Position().y;
    Prefab tilePrefab = Value<Prefab>("tilePrefab");
    Prefab specialCharacter = Value<Prefab>("specialCharacter");
    std::vector<Handle<Node>> tilesObjects;
};

} // namespace pennaro
