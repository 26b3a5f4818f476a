/*
 * Measures characters with HarfBuzz and draws them with FreeType, each of which opens the same
 * file for itself. Measures come back in ems, whatever the size drawn, while Render works in
 * pixels and sets the size of the shared FreeType face anew on each call. Only kerning is cached
 * here, as finding it takes a whole shaping run.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace pennaro {
namespace {

/// HarfBuzz measures in whole numbers, this many to the em.
constexpr int kUnitsPerEm = 4096;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

float ToEms(hb_position_t units)
{
    return static_cast<float>(units) / kUnitsPerEm;
}

/// FreeType measures in sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

hb_font_t* OpenForMeasuring(const std::string& path)
{
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // The font keeps its own reference to the face, and the face to the blob, so both may be
    // released here. The caller owns the font.
    hb_font_t* font = hb_font_create(face.get());
    hb_font_set_scale(font, kUnitsPerEm, kUnitsPerEm);
    return font;
}

/// 0 when the font has none.
hb_codepoint_t GlyphOf(hb_font_t* font, char32_t character)
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, character, &glyph) ? glyph : 0;
}

/// A pair that the font would replace by other glyphs is drawn as it is, and so is not kerned.
hb_position_t MeasureKerning(hb_font_t* font, char32_t left, char32_t right)
{
    const hb_codepoint_t pair[] = {left, right};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
    // Set before the guess, which fills in only what is missing: a Hebrew pair would otherwise be
    // shaped right to left and come back swapped.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    if (count != 2 || glyphs[0].codepoint != GlyphOf(font, left) || glyphs[1].codepoint != GlyphOf(font, right))
        return 0;
    const hb_glyph_position_t* at = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The distance between the two drawn origins, less the plain advance. An advance of 1920 where
    // the glyph alone has 2048 gives -128, or -0.03125 em.
    return at[0].x_advance - at[0].x_offset + at[1].x_offset - hb_font_get_glyph_h_advance(font, glyphs[0].codepoint);
}

void Grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border replaces the glyph, filled and grown; the call frees the old one.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // FreeType may pad its rows, so they lie pitch bytes apart; the copy packs them to exactly
        // width bytes.
        const std::uint8_t* start = source.buffer + std::ptrdiff_t{row} * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace

struct Font::Faces {
    Owned<hb_font_t, hb_font_destroy> measuring;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    /// Freed with the library.
    FT_Face drawing = nullptr;
    std::unordered_map<std::uint64_t, float> kerning;
};

Font::Font(const std::string& path) : faces(std::make_unique<Faces>())
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the throw below, so a file that is no font leaves no library behind.
    faces->library.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &faces->drawing) != 0)
        throw std::runtime_error(path + " cannot be read as a font");
    faces->measuring.reset(OpenForMeasuring(path));
}

Font::~Font() = default;

bool Font::Has(char32_t character) const
{
    return GlyphOf(faces->measuring.get(), character) != 0;
}

float Font::Advance(char32_t character) const
{
    hb_font_t* font = faces->measuring.get();
    return ToEms(hb_font_get_glyph_h_advance(font, GlyphOf(font, character)));
}

float Font::Kerning(char32_t left, char32_t right)
{
    // The left character fills the high 32 bits: A and V give 0x4100000056. A pair without kerning
    // is kept too, as 0.
    const auto [entry, isNew] = faces->kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        entry->second = ToEms(MeasureKerning(faces->measuring.get(), left, right));
    return entry->second;
}

Rect Font::Ink(char32_t character) const
{
    hb_font_t* font = faces->measuring.get();
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(font, GlyphOf(font, character), &ink);
    // HarfBuzz counts height downwards, as a negative number: a bearing of 3072 with a height of
    // -3072 runs from 0 to 0.75 em.
    return {{ToEms(ink.x_bearing), ToEms(ink.y_bearing + ink.height)},
            {ToEms(ink.x_bearing + ink.width), ToEms(ink.y_bearing)}};
}

GlyphBitmap Font::Render(char32_t character, const GlyphRendering& rendering)
{
    FT_Face face = faces->drawing;
    FT_Glyph glyph = nullptr;
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_NOMINAL, ToFixed(rendering.em.x), ToFixed(rendering.em.y), 0, 0};
    // Without hinting the shapes keep to the measured ems, and without embedded bitmaps there is
    // an outline for Grow to work on.
    if (FT_Request_Size(face, &size) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (rendering.outline > 0)
        Grow(glyph, rendering.outline);
    FT_Vector pen{ToFixed(rendering.phase), 0};
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &pen, /*destroy=*/true) == 0;
    // Owned only now, because a successful FT_Glyph_To_Bitmap frees the outline and puts the
    // bitmap in its place; after a failure this frees the outline.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
    return rendered ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

} // namespace pennaro
