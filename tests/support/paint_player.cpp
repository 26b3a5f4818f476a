#include "support/paint_player.h"

#include "gameplay/paint/paint.h"
#include "gameplay/paint/paint_flags.h"

#include <algorithm>

namespace pennaro {

void PaintPlayer::TapRegionOf(int pot)
{
    const PaintFlags& flag = *Find("paintFlag").Get<PaintFlags>();
    TapAt(flag.node.ToCanvas().Apply(flag.SpotOf(flag.GetColors().at(static_cast<std::size_t>(pot)))));
}

void PaintPlayer::Paint(std::string_view pots)
{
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
            painted += pot == colors.end() ? '_' : static_cast<char>('0' + (pot - colors.begin()));
        }
    return painted;
}

} // namespace pennaro
