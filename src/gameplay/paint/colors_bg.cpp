/*
 * Draws a paint pot in its colour and switches it between raised and pressed in.
 */
#include "gameplay/paint/colors_bg.h"

#include "gameplay/paint/painting.h"

namespace pennaro {
namespace {

constexpr float kRaised = 33;
constexpr float kPressedIn = 15;

bool IsLight(Color color)
{
    // Weighs the channels by how bright they look to the eye. Full yellow gives 0.886 and counts
    // as light; full red gives 0.299 and does not.
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b > 0.55f;
}

} // namespace

void ColorsBG::SetPotColor(Color color) const
{
    fill->SetColor(color);
    fillBG->SetColor(SameColor(color, kWhite) ? fillBgColorWhite : fillBGColor);
    // The mark lies on the paint, so it is white on dark paint and takes another colour on light
    // paint.
    colorSelected->SetColor(IsLight(color) ? markOnLightPaint : kWhite);
}

void ColorsBG::Select() const
{
    colorBG->SetSprite(onButton);
    face->SetY(kPressedIn);
    colorSelected->node.Show();
}

void ColorsBG::Deselect() const
{
    colorBG->SetSprite(offButton);
    face->SetY(kRaised);
    colorSelected->node.Hide();
}

} // namespace pennaro
