#include "platform/arabic_shaper.h"

#include "engine/core/strings.h"

#include <fribidi.h>

#include <algorithm>
#include <new>

namespace pennaro {
namespace {

constexpr char32_t kArabicIndicZero = U'\u0660';
/// FriBidi leaves one in place of the second letter of a lam-alef ligature.
constexpr FriBidiChar kFiller = 0xFEFF;

using Characters = std::vector<FriBidiChar>;

bool IsDiacritic(FriBidiChar character)
{
    return (character >= 0x064B && character <= 0x065F) || character == 0x0670;
}

bool IsArabicLetter(FriBidiChar character)
{
    return fribidi_get_bidi_type(character) == FRIBIDI_TYPE_AL;
}

Characters InVisualOrder(const Characters& line)
{
    // An Arabic line may well open with a Latin name, so its first letter does not settle its direction.
    FriBidiParType direction = std::ranges::any_of(line, IsArabicLetter) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    Characters visual(line.size());
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (length > 0 && !fribidi_log2vis(line.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr))
        throw std::bad_alloc();
    return visual;
}

std::string ShapeLine(std::string_view line)
{
    Characters letters;
    std::ranges::remove_copy_if(ToCharacters(line), std::back_inserter(letters), IsDiacritic);

    std::u32string shaped;
    for (const char32_t character : InVisualOrder(letters)) {
        if (character >= '0' && character <= '9')
            shaped += static_cast<char32_t>(kArabicIndicZero + (character - '0'));
        else if (character != kFiller)
            shaped += character;
    }
    return ToUtf8(shaped);
}

} // namespace

std::string ShapeArabic(std::string_view text)
{
    std::string shaped;
    for (const std::string_view line : Split(text, '\n'))
        shaped += ShapeLine(line) + '\n';
    shaped.pop_back();
    return shaped;
}

} // namespace pennaro
