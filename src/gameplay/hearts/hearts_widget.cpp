/*
 * Draws a heart count as text, fill, marker position and sprite, and animates the marker when the
 * count differs from the last one drawn on screen.
 */
#include "gameplay/hearts/hearts_widget.h"

#include <fmt/core.h>

namespace pennaro {

using GameConsts::LIFE_NUM_VIP;

HeartsWidget::HeartsWidget(Binding& binding) : Component(binding)
{
    // Counts start at zero, so a maximum of five would need six stops.
    if (markerStops.size() != LIFE_NUM_VIP + 1)
        binding.FailOnValue("markerStops");
}

void HeartsWidget::ShowCount(int hearts)
{
    count->SetText(fmt::format("{}/{}", hearts, LIFE_NUM_VIP));
    fill->SetFillAmount(static_cast<float>(hearts) / LIFE_NUM_VIP);
    PlaceMarker(hearts);
    heart->SetSprite(hearts == 0 ? brokenHeart : wholeHeart);
    waiting->SetActive(hearts < LIFE_NUM_VIP);
    full->SetActive(hearts == LIFE_NUM_VIP);

    // shownCount is empty after hiding, so the first count of a new showing appears without a
    // beat.
    if (shownCount && hearts != *shownCount)
        beat->SetTrigger(hearts > *shownCount ? "gain" : "loss");
    if (IsShown())
        shownCount = hearts;
}

void HeartsWidget::PlaceMarker(int hearts) const
{
    const float stop = markerStops.at(static_cast<std::size_t>(hearts));
    if (markerAxis == Axis::x)
        marker->SetX(stop);
    else
        marker->SetY(stop);
}

} // namespace pennaro
