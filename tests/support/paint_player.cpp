/*
 * Plays the painting level through taps on the flag, as a player would, and reads back what has
 * been painted. Pots are numbered by their place in the flag's list of colours, and a region is
 * addressed by the pot whose colour it is looked up with.
 */
#include "support/paint_player.h"

#include "engine/markup/values.h"
#include "gameplay/paint/paint.h"
#include "gameplay/paint/paint_flags.h"

#include <algorithm>

namespace pennaro {

void PaintPlayer::TapRegionOf(int pot)
{
    const PaintFlags& flag = *Find("paintFlag").Get<PaintFlags>();
    // A number outside the list makes at() throw, so a mistaken test stops here instead of tapping
    // elsewhere.
    TapAt(flag.node.ToCanvas().Apply(flag.SpotOf(flag.GetColors().at(static_cast<std::size_t>(pot)))));
}

void PaintPlayer::PaintAt(std::string_view color, Vec2 share)
{
    Color wanted;
    if (!ReadValue(color, wanted))
        throw std::invalid_argument("not a colour: " + std::string(color));
    const PaintFlags& flag = *Find("paintFlag").Get<PaintFlags>();
    const std::vector<Color> pots = flag.GetColors();
    const auto pot = std::ranges::find_if(pots, [wanted](Color one) { return SameColor(one, wanted); });
    if (pot == pots.end())
        throw std::invalid_argument("the flag has no pot of " + std::string(color));
    PickPot(static_cast<int>(pot - pots.begin()));

    const Rect area = flag.node.Bounds();
    // The share runs from the left and from max.y downwards: in an area from (0, 0) to (200, 100),
    // a share of (0.25, 0.1) gives the point (50, 90).
    const Vec2 point{area.min.x + share.x * area.Size().x, area.max.y - share.y * area.Size().y};
    TapAt(flag.node.ToCanvas().Apply(point));
}

void PaintPlayer::Paint(std::string_view pots)
{
    // One character per region, a digit for the pot or '_' to skip: "1_0" paints region 0 from pot
    // 1, leaves region 1 and paints region 2 from pot 0.
    for (int region = 0; const char pot : pots) {
        if (pot != '_') {
            PickPot(pot - '0');
            TapRegionOf(region);
        }
        ++region;
    }
}

std::string PaintPlayer::Painted() const
{
    const Node& flag = Find("paintFlag");
    const std::vector<Color> colors = flag.Get<PaintFlags>()->GetColors();
    std::string painted;
    for (const Node* child : flag.Children())
        if (const auto* region = child->Get<pennaro::Paint>()) {
            const auto pot = std::ranges::find(colors, region->objectToPaint->CurrentColor());
            // A region whose colour matches no pot reads as '_', as in the text that Paint takes.
            // Regions come in the order of the flag's children.
            painted += pot == colors.end() ? '_' : static_cast<char>('0' + (pot - colors.begin()));
        }
    return painted;
}

} // namespace pennaro
