#include "engine/text/glyphs.h"

#include "engine/core/process_state.h"
#include "engine/markup/library.h"
#include "engine/resources/asset_files.h"
#include "engine/text/script.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace pennaro::Glyphs {
namespace {

constexpr std::string_view kFallbackOrder[] = {"latin", "japanese", "arabic"};
/// Sizes and pen positions are rounded to this part of a pixel, so that texts share their bitmaps.
constexpr float kPixelStep = 0.25f;
constexpr std::size_t kBitmapBudget = 4 << 20;

struct Glyph {
    Font* font = nullptr;
    float advance = 0;
    Rect ink;
};

struct BitmapCache {
    std::map<std::tuple<char32_t, float, float, float, float>, GlyphBitmap> bitmaps;
    std::size_t bytes = 0;
};

ProcessState<std::map<std::string_view, Font>> fonts;
ProcessState<std::unordered_map<char32_t, Glyph>> glyphs;
ProcessState<BitmapCache> cache;

Font& Open(std::string_view name)
{
    if (const auto known = fonts->find(name); known != fonts->end())
        return known->second;
    const Element* entry = MarkupLibrary::ThemeEntry("Font", name);
    const Element::Attribute* file = entry ? entry->FindAttribute("file") : nullptr;
    const auto path = file ? AssetFiles::Find(file->value) : std::nullopt;
    if (!path)
        throw MarkupError(fmt::format("theme.xml: there is no file for the font \"{}\"", name));
    return fonts->emplace(name, *path).first->second;
}

/// The font that the letters of a script come from, before any other.
std::optional<std::string_view> OwnFontOf(Script script)
{
    switch (script) {
    case Script::hebrew:
        return "hebrew";
    case Script::arabic:
        return "arabic";
    case Script::latin:
    case Script::japanese:
        break;
    }
    return std::nullopt;
}

Font* ChooseFont(char32_t character)
{
    if (IsInvisible(character))
        return nullptr;
    // A script with a font of its own takes its letters from there, though another font has a few of them too:
    // Arabic letters only join within one font, and the Latin font draws Hebrew vav and final nun nearly alike.
    if (const std::optional<std::string_view> own = OwnFontOf(ScriptOf(character)))
        if (Font& font = Open(*own); font.Has(character))
            return &font;
    for (const std::string_view name : kFallbackOrder)
        if (Font& font = Open(name); font.Has(character))
            return &font;
    return nullptr;
}

const Glyph& Find(char32_t character)
{
    if (const auto known = glyphs->find(character); known != glyphs->end())
        return known->second;
    Font* font = ChooseFont(character);
    return (*glyphs)[character] = font ? Glyph{font, font->Advance(character), font->Ink(character)} : Glyph{};
}

float Snap(float pixels)
{
    return std::round(pixels / kPixelStep) * kPixelStep;
}

} // namespace

bool Has(char32_t character)
{
    return Find(character).font != nullptr;
}

float Advance(char32_t character)
{
    return Find(character).advance;
}

float Kerning(char32_t left, char32_t right)
{
    // Arabic comes already shaped, and its joins must stay closed.
    if (ScriptOf(left) == Script::arabic || ScriptOf(right) == Script::arabic)
        return 0;
    Font* font = Find(left).font;
    return font && font == Find(right).font ? font->Kerning(left, right) : 0;
}

Rect Ink(char32_t character)
{
    return Find(character).ink;
}

const GlyphBitmap& Bitmap(char32_t character, const GlyphRendering& rendering)
{
    if (cache->bytes > kBitmapBudget)
        *cache = {};
    const GlyphRendering snapped{
        {Snap(rendering.em.x), Snap(rendering.em.y)}, Snap(rendering.phase), Snap(rendering.outline)};
    const auto [entry, isNew] =
        cache->bitmaps.try_emplace({character, snapped.em.x, snapped.em.y, snapped.phase, snapped.outline});
    if (Font* font = Find(character).font; font && isNew) {
        entry->second = font->Render(character, snapped);
        cache->bytes += sizeof(*entry) + entry->second.coverage.size();
    }
    return entry->second;
}

} // namespace pennaro::Glyphs
