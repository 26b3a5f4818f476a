#pragma once

#include "engine/text/font.h"

/// The theme's fonts as one: each character comes from the first that has it, and a font is opened on first need.
/// A character without a glyph takes no room and draws nothing. Measures are in ems.
namespace pennaro::Glyphs {

bool Has(char32_t character);
float Advance(char32_t character);
float Kerning(char32_t left, char32_t right);
Rect Ink(char32_t character);

/// Cached, and valid until the next call.
const GlyphBitmap& Bitmap(char32_t character, const GlyphRendering& rendering);

} // namespace pennaro::Glyphs
