#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pennaro {

/// How to turn a glyph into pixels. All of it is in pixels.
struct GlyphRendering {
    Vec2 em;
    /// How far right of a whole pixel the pen stands.
    float phase = 0;
    /// How far the shape is grown on every side.
    float outline = 0;
};

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    /// From the pen to the top-left corner, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file. Measures are in ems from the pen, y up.
class Font {
public:
    /// Throws when the file is no font.
    explicit Font(const std::string& path);
    ~Font();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    /// What to add to the advance of the left one of two neighbours.
    float Kerning(char32_t left, char32_t right);
    Rect Ink(char32_t character) const;
    GlyphBitmap Render(char32_t character, const GlyphRendering& rendering);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace pennaro
