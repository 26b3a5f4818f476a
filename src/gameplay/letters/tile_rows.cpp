/*
 * Lays an answer out as tiles, shrinks both rows if the fuller one is too wide, and mirrors them
 * for languages read from right to left. Only letters enter `tilesObjects`; symbols and spaces are
 * mere children of the row. Clear must run before the next answer, since CreateTiles adds to what
 * is there.
 */
#include "gameplay/letters/tile_rows.h"

#include "engine/core/strings.h"
#include "engine/widgets/text.h"
#include "gameplay/letters/color_letter_game.h"
#include "localisation/languagecontroller.h"

namespace pennaro {
namespace {

float TilesWidth(const RowLayout& row)
{
    float width = 0;
    for (const Node* tile : row.node.Children())
        width += tile->Size().x;
    return width;
}

float NeededWidth(const RowLayout& row)
{
    const auto count = static_cast<float>(row.node.ChildCount());
    return TilesWidth(row) + row.Spacing() * count + row.Padding().left + row.Padding().right;
}

/// The factor by which its tiles just fill the row; the gaps and the margins stay as they are.
float FittingFactor(const RowLayout& row)
{
    // NeededWidth counts one gap per tile, so one is taken off again. Ten tiles of 100 with gaps
    // of 10 and margins of 20 need 1140; 130 of that is fixed, and a row of 1000 gives a factor of
    // 0.87.
    const float fixedWidth = NeededWidth(row) - TilesWidth(row) - row.Spacing();
    return (row.node.Size().x - fixedWidth) / TilesWidth(row);
}

void Shrink(Node& tile, float factor)
{
    const float side = tile.Size().x * factor;
    tile.SetSize({side, side});
    if (Node* symbol = tile.Find("symbol"))
        symbol->SetScale(factor);
}

void Reverse(const Node& row)
{
    for (Node* tile : row.Children())
        tile->SetSiblingIndex(0);
}

} // namespace

void TileRows::CreateTiles(const SplitString& splitString)
{
    Node& upper = tileParents[0]->node;
    Node& lower = tileParents[1]->node;
    // With a split index of 5, characters 0 to 4 go up and the rest down. For one row the index is
    // -1, so everything lands in the lower row, which then moves to the middle.
    for (int index = 0; const char32_t character : splitString.formatedStr)
        AddTile(character, index++ < splitString.splitIndex ? upper : lower);
    lower.SetY(upper.ChildCount() == 0 ? 0 : lowerRowY);
    TilesLayout();
    // Only the order on screen changes; `tilesObjects` still follows the answer.
    if (Languagecontroller::IsRightToLeftLanguage()) {
        Reverse(upper);
        Reverse(lower);
    }
}

void TileRows::AddTile(char32_t character, Node& row)
{
    if (character == kRowBreak)
        return;
    if (ColorLetterGame::specialSymbols.find(character) != std::u32string_view::npos) {
        specialCharacter.Instantiate(row).Find("symbol")->Get<Text>()->SetText(ToUtf8(character));
        return;
    }
    Node& tile = tilePrefab.Instantiate(row);
    tile.SetName("tile" + std::to_string(tilesObjects.size()));
    tilesObjects.emplace_back(tile);
}

void TileRows::TilesLayout() const
{
    const auto& [upper, lower] = tileParents;
    const RowLayout& fuller = NeededWidth(*upper) >= NeededWidth(*lower) ? *upper : *lower;
    if (NeededWidth(fuller) <= fuller.node.Size().x)
        return;
    // Both rows take the fuller one's factor, so that their tiles stay equally large.
    const float factor = FittingFactor(fuller);
    for (const Handle<RowLayout>& row : tileParents)
        for (Node* tile : row->node.Children())
            Shrink(*tile, factor);
}

void TileRows::Clear()
{
    tilesObjects.clear();
    for (const Handle<RowLayout>& row : tileParents)
        row->node.DestroyChildren();
}

} // namespace pennaro
