/*
 * Turns laid-out text into a picture that is rendered later, at a size given then, with a key for
 * its content and the area it covers. MakeLettering reduces layout and material to a Design, from
 * which the area, the key and the drawing are all made. Drawing goes coat by coat, from the bottom
 * up: Cover adds up the coverage of the letters in a mask, and Over lays the coat's colour through
 * that mask onto the pixels.
 */
#include "engine/text/lettering.h"

#include "engine/core/fingerprint.h"
#include "engine/text/glyphs.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

/// Clear canvas units around the ink, for soft edges and for baselines that move to a whole pixel.
constexpr float kMargin = 4;

struct Letter {
    char32_t character;
    Vec2 pen;
};

/// One pass over all the letters: their shadow, their outline or themselves.
struct Coat {
    Color color;
    float outline;
    Vec2 offset;
};

struct Design {
    float fontSize;
    std::vector<Letter> letters;
    /// From the bottom up.
    std::vector<Coat> coats;
};

using Mask = std::vector<std::uint8_t>;

Design MakeDesign(const TextLayout& layout, const Material& material)
{
    Design design{layout.fontSize};
    for (const Cell& cell : layout.cells)
        if (!Glyphs::Ink(cell.character).IsEmpty())
            design.letters.push_back({cell.character, {cell.left, cell.y - layout.baselineDrop}});
    // The shadow is as wide as the outlined letters, since it falls from them.
    if (material.shadowColor.a > 0)
        design.coats.push_back({material.shadowColor, material.outlineWidth, material.shadowOffset});
    if (material.outlineWidth > 0)
        design.coats.push_back({material.outlineColor, material.outlineWidth, {}});
    // Added whatever the material says, so coats is never empty and Render can take its front.
    design.coats.push_back({material.color.value_or(kWhite), 0, {}});
    return design;
}

Rect InkArea(const Design& design)
{
    // Needs at least one letter; MakeLettering turns back before this when there is none.
    Rect area{design.letters.front().pen, design.letters.front().pen};
    for (const Coat& coat : design.coats) {
        const Vec2 reach{coat.outline + kMargin, coat.outline + kMargin};
        for (const Letter& letter : design.letters) {
            const Rect ink = Glyphs::Ink(letter.character);
            const Vec2 min = letter.pen + coat.offset + ink.min * design.fontSize - reach;
            const Vec2 max = letter.pen + coat.offset + ink.max * design.fontSize + reach;
            area.min = {std::min(area.min.x, min.x), std::min(area.min.y, min.y)};
            area.max = {std::max(area.max.x, max.x), std::max(area.max.y, max.y)};
        }
    }
    return area;
}

std::uint64_t KeyOf(const Design& design)
{
    // Whatever changes the pixels at a given size has to go in here, or two different letterings
    // would share a key. The size itself stays out.
    std::uint64_t key = Fingerprint(design.fontSize);
    for (const auto& [character, pen] : design.letters)
        key = Fingerprint(key, character, pen.x, pen.y);
    for (const auto& [color, outline, offset] : design.coats)
        key = Fingerprint(key, color.r, color.g, color.b, color.a, outline, offset.x, offset.y);
    return key;
}

/// Coverage adds up, so that joined letters show no seam where each covers a part of a pixel.
void Stamp(const GlyphBitmap& glyph, int penX, int penY, const Picture& picture, Mask& mask)
{
    const int left = penX + glyph.left;
    // Rows count down from the top while glyph.top counts up from the baseline: a baseline at row
    // 54 and a top of 12 start at row 42.
    const int top = penY - glyph.top;
    for (int y = std::max(top, 0); y < std::min(top + glyph.height, picture.height); ++y) {
        const std::uint8_t* source = glyph.coverage.data() + std::ptrdiff_t{y - top} * glyph.width;
        std::uint8_t* target = mask.data() + std::ptrdiff_t{y} * picture.width;
        for (int x = std::max(left, 0); x < std::min(left + glyph.width, picture.width); ++x)
            target[x] = static_cast<std::uint8_t>(std::min(target[x] + source[x - left], 255));
    }
}

Mask Cover(const Design& design, const Coat& coat, const Rect& area, const Picture& picture)
{
    const Vec2 scale = Vec2{static_cast<float>(picture.width), static_cast<float>(picture.height)} / area.Size();
    Mask mask(picture.pixels.size());
    for (const Letter& letter : design.letters) {
        const Vec2 pen = (letter.pen + coat.offset - area.min) * scale;
        // The whole pixel places the bitmap and the rest goes into its rendering: 13.6 gives
        // column 13 and phase 0.6, which Glyphs::Bitmap rounds to 0.5.
        const float column = std::floor(pen.x);
        const GlyphRendering rendering{scale * design.fontSize, pen.x - column, coat.outline * scale.x};
        // A baseline on a whole pixel keeps the feet of the letters sharp.
        const int row = picture.height - static_cast<int>(std::lround(pen.y));
        // The bitmap is valid only until the next call to Bitmap, so it is stamped at once.
        Stamp(Glyphs::Bitmap(letter.character, rendering), static_cast<int>(column), row, picture, mask);
    }
    return mask;
}

std::uint32_t ToByte(float channel)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::uint32_t ToRgb(Color color)
{
    return ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
}

std::uint32_t Over(std::uint32_t rgb, std::uint32_t alpha, std::uint32_t below)
{
    // What the new colour leaves visible of the one below. With alpha 128 over an opaque pixel it
    // is 127, and the two add up to 255 again.
    const std::uint32_t showing = (below >> 24) * (255 - alpha) / 255;
    // Also keeps the division below from a divisor of 0 when both are clear.
    if (showing == 0)
        return alpha << 24 | rgb;
    const auto channel = [&](int shift) {
        return ((rgb >> shift & 255) * alpha + (below >> shift & 255) * showing) / (alpha + showing) << shift;
    };
    return (alpha + showing) << 24 | channel(16) | channel(8) | channel(0);
}

Picture Render(const Design& design, const Rect& area, int width, int height)
{
    // Clear pixels take the colour of their neighbours, or filtering would draw a dark fringe.
    Picture picture{width, height};
    picture.pixels.assign(static_cast<std::size_t>(width) * height, ToRgb(design.coats.front().color));
    for (const Coat& coat : design.coats) {
        // One mask for the whole coat, blended once: letters that overlap in a translucent coat
        // are not laid over each other twice.
        const Mask mask = Cover(design, coat, area, picture);
        const std::uint32_t rgb = ToRgb(coat.color);
        const std::uint32_t opacity = ToByte(coat.color.a);
        for (std::size_t index = 0; index < mask.size(); ++index)
            if (mask[index] != 0)
                picture.pixels[index] = Over(rgb, mask[index] * opacity / 255, picture.pixels[index]);
    }
    return picture;
}

} // namespace

Lettering MakeLettering(const TextLayout& layout, const Material& material)
{
    const Design design = MakeDesign(layout, material);
    if (design.letters.empty())
        return {};
    const Rect area = InkArea(design);
    // Copies the design and the area, since the function outlives this call.
    const auto render = [design, area](int width, int height) { return Render(design, area, width, height); };
    return {{KeyOf(design), render}, area};
}

} // namespace pennaro
