/*
 * Turns a Row or a content text into a string in the player's language and puts it into a Text
 * widget. Interface texts go through WriteInterfaceText and content texts straight to Write, where
 * the widget's direction and the Arabic shaping are chosen. GameData holds the current language
 * and is read anew at each call, so a widget keeps its old text until it is written again.
 */
#include "localisation/languagecontroller.h"

#include "data/game_data.h"
#include "engine/core/strings.h"
#include "engine/widgets/text.h"
#include "platform/arabic_shaper.h"

#include <utility>

namespace pennaro::Languagecontroller {
namespace {

constexpr Row kNativeNames{
    .en = "ENGLISH",
    .fr = "FRANÇAIS",
    .de = "DEUTSCH",
    .es = "ESPAÑOL",
    .pt = "PORTUGUÊS",
    .ru = "РУССКИЙ",
    .pl = "POLSKI",
    .it = "ITALIANO",
    .he = "עברית",
    .ar = "العربية",
    .ja = "日本語",
    .id = "INDONESIA",
};

/// All ASCII, so runs of them can be found and reversed byte by byte.
constexpr std::string_view kLeftToRightCharacters =
    "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?.()";

std::string ReverseString(std::string_view text)
{
    return {text.rbegin(), text.rend()};
}

void Write(Text& widget, std::string text, GameLanguage language)
{
    // Set on each write, to false as well, so that a widget which showed Hebrew can take another
    // language. Arabic needs no flag, as ShapeArabic returns it in visual order.
    widget.SetRightToLeft(language == GameLanguage::hebrew);
    widget.SetText(language == GameLanguage::arabic ? ShapeArabic(text) : std::move(text));
}

void WriteInterfaceText(Text& widget, std::string text)
{
    Write(widget, std::move(text), CurrentLanguage());
    if (CurrentLanguage() == GameLanguage::hebrew)
        widget.SetCharacterSpacing(0);
}

} // namespace

GameLanguage CurrentLanguage()
{
    // The cast checks nothing: a number past the last language makes at() in Row throw
    // std::out_of_range.
    return static_cast<GameLanguage>(GameData::Instance().currentLanguage);
}

bool IsRightToLeftLanguage()
{
    return CurrentLanguage() == GameLanguage::hebrew || CurrentLanguage() == GameLanguage::arabic;
}

std::string LanguageCode()
{
    return Entry(language_code);
}

std::string Entry(const Row& row)
{
    return std::string(row[CurrentLanguage()]);
}

std::string Entry(const Row& row, std::string_view value)
{
    return ReplaceAll(Entry(row), "{0}", value);
}

void Localize(Text& widget, const Row& translate, std::string_view addOnText, std::string_view startText)
{
    WriteInterfaceText(widget, std::string(startText).append(Entry(translate)).append(addOnText));
}

void LocalizeWithSuffix(Text& widget, const Row& translate, std::string_view addOnText)
{
    LocalizeSingleString(widget, Entry(translate).append(addOnText));
}

void LocalizeWithNumberMiddle(Text& widget, const Row& translate, std::string_view addOnText, int amount)
{
    // The amount goes in before the digits are reversed: 12 enters the Hebrew text as "12" and
    // reaches the widget as "21".
    LocalizeSingleString(widget, Entry(translate, std::to_string(amount)).append(addOnText));
}

void LocalizeSingleString(Text& widget, std::string_view translate)
{
    WriteInterfaceText(widget, FixRTLNumbers(translate));
}

std::string FixRTLNumbers(std::string_view rtl)
{
    if (CurrentLanguage() != GameLanguage::hebrew)
        return std::string(rtl);

    std::string fixed;
    std::string run;
    for (const char character : rtl) {
        // In UTF-8 no byte of a Hebrew letter is ASCII, so such bytes fail this test and are
        // copied in their order.
        if (kLeftToRightCharacters.find(character) != std::string_view::npos)
            run += character;
        else
            fixed += ReverseString(std::exchange(run, {})) + character;
    }
    // A run at the very end has no character after it to flush it.
    return fixed + ReverseString(run);
}

std::string ContentText(const LanguageTexts& texts)
{
    return texts.ValueOr(LanguageCode(), texts.ValueOr("en"));
}

void ShowContentText(Text& widget, std::string_view text)
{
    Write(widget, FixRTLNumbers(text), CurrentLanguage());
}

void ShowContentText(Text& widget, const LanguageTexts& texts)
{
    // The fallback is written as English, so even when Hebrew is current it gets neither the
    // reversal nor the right-to-left flag.
    if (const std::string* own = texts.Find(LanguageCode()))
        ShowContentText(widget, *own);
    else
        Write(widget, texts.ValueOr("en"), GameLanguage::english);
}

std::string_view NativeName(GameLanguage language)
{
    return kNativeNames[language];
}

void ShowNativeName(Text& widget, GameLanguage language)
{
    Write(widget, std::string(NativeName(language)), language);
}

} // namespace pennaro::Languagecontroller
