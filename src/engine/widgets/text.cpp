/*
 * Lays out and renders a text as late as it can and keeps the result. Layout fills the cache for
 * the current box, Draw adds the lettering to it, and later frames reuse both. A new text, format,
 * material or box drops the whole cache, a new colour only the lettering, and a new alpha nothing,
 * as it goes into the tint.
 */
#include "engine/widgets/text.h"

#include "engine/core/strings.h"

namespace pennaro {
namespace {

constexpr float kDefaultFontSize = 48;

TextFormat ReadFormat(Binding& binding)
{
    using enum TextAlignment;
    return {
        .fontSize = binding.Value("fontSize", kDefaultFontSize),
        .autoSize = binding.Value("autoSize", true),
        .characterSpacing = binding.Value("characterSpacing", 0.0f),
        .wrapping = binding.Value("wrap", false) ? Wrapping::balanced : Wrapping::none,
        .alignment = binding.Choice<TextAlignment>("align", {{"centre", centre}, {"left", left}, {"right", right}}),
    };
}

} // namespace

Text::Text(Binding& binding)
    : Component(binding), format(ReadFormat(binding)),
      verticalAlignment(binding.Choice<VerticalAlignment>(
          "verticalAlign", {{"middle", VerticalAlignment::middle}, {"top", VerticalAlignment::top}}))
{
}

void Text::SetColor(Color newColor)
{
    // The alpha is applied as a tint, so fading needs no new artwork.
    if (cache && newColor.WithAlpha(1) != color.WithAlpha(1))
        cache->lettering.reset();
    node.Change(color, newColor);
}

float Text::PreferredWidth() const
{
    return LayOutText(ToCharacters(content), FullSizeFormat(), {}).size.x;
}

const TextLayout& Text::Layout() const
{
    const Vec2 size = node.Size();
    // With hug the width limit stays fixed, since Arrange narrows the node to its text: at a hug
    // of 400, a text 250 wide still has a box of 400.
    const Vec2 box{hug > 0 ? hug : size.x, size.y};
    if (!cache || cache->box != box)
        cache = Cache{box, LayOutText(ToCharacters(content), FullSizeFormat(), box)};
    return cache->layout;
}

Vec2 Text::LayoutOrigin() const
{
    const Rect bounds = node.Bounds();
    Vec2 origin = bounds.Centre();
    if (format.alignment != TextAlignment::centre)
        origin.x = format.alignment == TextAlignment::left ? bounds.min.x : bounds.max.x;
    // The layout's origin is at half its height, so a text 30 high under a top edge at 50 has it
    // at 35.
    if (verticalAlignment == VerticalAlignment::top)
        origin.y = bounds.max.y - Layout().size.y / 2;
    return origin;
}

void Text::Arrange()
{
    if (hug > 0)
        node.SetSize({Layout().size.x, node.Size().y});
}

void Text::Draw(Painter& painter, const Placement& placement)
{
    const TextLayout& layout = Layout();
    // Layout has filled the cache by now, so it can be dereferenced; ShownMaterial asks for the
    // same box and so leaves the reference valid.
    if (!cache->lettering)
        cache->lettering = MakeLettering(layout, ShownMaterial());
    const auto& [artwork, area] = *cache->lettering;
    if (area.IsEmpty())
        return;
    Placement faded = placement;
    faded.tint.a *= color.a;
    const Vec2 origin = LayoutOrigin();
    painter.Draw(artwork, {area.min + origin, area.max + origin}, faded);
}

TextFormat Text::FullSizeFormat() const
{
    TextFormat full = format;
    if (format.autoSize && maxFontSize)
        full.fontSize = *maxFontSize;
    return full;
}

/// The outline and the shadow shrink with the letters.
Material Text::ShownMaterial() const
{
    // At most 1: a size of 48 shown at 24 gives 0.5, and an outline of 4 becomes 2.
    const float shrinkage = Layout().fontSize / std::max(FullSizeFormat().fontSize, Layout().fontSize);
    Material shown = material;
    shown.color = material.color.value_or(color.WithAlpha(1));
    shown.outlineWidth *= shrinkage;
    shown.shadowOffset = material.shadowOffset * shrinkage;
    return shown;
}

} // namespace pennaro
