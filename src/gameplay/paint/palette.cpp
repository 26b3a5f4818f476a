/*
 * Replaces the palette's pots with one for each given colour, in the same order, scaled and
 * centred to suit their number.
 */
#include "gameplay/paint/palette.h"

#include "gameplay/paint/colors_bg.h"

#include <algorithm>

namespace pennaro {
namespace {

constexpr int kMostInOneRow = 6;

float ScaleFor(int count)
{
    // Seven or more go back to 0.5, because they are split over two rows.
    return count == 6 ? 0.375f : count == 5 ? 0.45f : 0.5f;
}

/// How many steps the item lies from the middle of its line.
float FromMiddle(int index, int count)
{
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

} // namespace

std::vector<Handle<ColorsBG>> Palette::Offer(const std::vector<Color>& colors) const
{
    const int count = static_cast<int>(colors.size());
    node.DestroyChildren();
    node.SetScale(ScaleFor(count));
    std::vector<Handle<ColorsBG>> pots;
    for (int index = 0; const Color color : colors) {
        Node& pot = colorPaintPrefab.Instantiate(node);
        pot.SetName("pot" + std::to_string(index));
        pot.SetPosition(PlaceOf(index++, count));
        pots.emplace_back(pot.Get<ColorsBG>())->SetPotColor(color);
    }
    return pots;
}

Vec2 Palette::PlaceOf(int index, int count) const
{
    const int rows = count > kMostInOneRow ? 2 : 1;
    // Rounds up, so the first row gets the odd pot. Seven pots make rows of 4 and 3; index 5 is
    // the middle one of the second row, at x = 0 and y = -pitch.y / 2.
    const int columns = (count + rows - 1) / rows;
    const int row = index / columns;
    const int inThisRow = std::min(columns, count - row * columns);
    return {FromMiddle(index % columns, inThisRow) * pitch.x, -FromMiddle(row, rows) * pitch.y};
}

} // namespace pennaro
