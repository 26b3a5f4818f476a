#pragma once

#include "engine/core/geometry.h"
#include "engine/text/paragraph.h"

namespace pennaro {

enum class TextAlignment { centre, left, right };

struct TextFormat {
    /// The em, in canvas units.
    float fontSize = 0;
    /// Shrinks from the font size until the text fits its box.
    bool autoSize = true;
    /// Added between characters, in hundredths of an em.
    float characterSpacing = 0;
    /// The first character stands on the right. Nothing is reordered or mirrored.
    bool rightToLeft = false;
    Wrapping wrapping = Wrapping::none;
    TextAlignment alignment = TextAlignment::centre;
};

/// The room that one character takes on its line.
struct Cell {
    char32_t character = 0;
    float left = 0;
    float right = 0;
    /// The height of the line's middle.
    float y = 0;
};

/// A text set in lines, in canvas units. The origin is half-way up the block, at the edge or centre it is aligned to.
struct TextLayout {
    float fontSize = 0;
    Vec2 size;
    /// How far below a line's middle its baseline lies.
    float baselineDrop = 0;
    /// Where the first line begins.
    Vec2 start;
    /// One for each character of the text, in the same order. A line break's is where the next line begins.
    std::vector<Cell> cells;
};

/// A side of the box that is not positive sets no limit. Without the right-to-left flag, Arabic is taken to be shaped
/// and in visual order: it wraps from its right end, where it begins.
TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Vec2 box);

} // namespace pennaro
