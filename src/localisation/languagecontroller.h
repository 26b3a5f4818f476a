#pragma once

#include "data/ordered_map.h"
#include "localisation/rows.h"

#include <string>

namespace pennaro {

class Text;

/// Puts the texts of the current language into widgets. A widget draws its characters as given, so Hebrew needs its
/// right-to-left flag, and Arabic is shaped into the order in which it is seen.
namespace Languagecontroller {

GameLanguage CurrentLanguage();
/// Hebrew or Arabic.
bool IsRightToLeftLanguage();
/// The key under which content carries its texts in the current language.
std::string LanguageCode();

/// The row's text in the current language, as stored.
std::string Entry(const Row& row);
/// The same with its "{0}" filled in.
std::string Entry(const Row& row, std::string_view value);

/// In Hebrew, digits and Latin letters come out backwards: LocalizeWithSuffix is for texts that have some.
void Localize(Text& widget, const Row& translate, std::string_view addOnText = "", std::string_view startText = "");
void LocalizeWithSuffix(Text& widget, const Row& translate, std::string_view addOnText = "");
void LocalizeWithNumberMiddle(Text& widget, const Row& translate, std::string_view addOnText, int amount);
/// For a text that is already in the current language.
void LocalizeSingleString(Text& widget, std::string_view translate);

/// In Hebrew, reverses each run of digits and Latin letters, so that a right-to-left widget turns it back.
std::string FixRTLNumbers(std::string_view rtl);

/// The current language's text, or else the "en" one.
std::string ContentText(const LanguageTexts& texts);
/// For a text of the content that is already in the current language.
void ShowContentText(Text& widget, std::string_view text);
/// Takes the current language's text; without one, the "en" text is shown as it stands.
void ShowContentText(Text& widget, const LanguageTexts& texts);

/// What the language's own speakers call it.
std::string_view NativeName(GameLanguage language);
/// Written by that language's rules, whatever the current one is.
void ShowNativeName(Text& widget, GameLanguage language);

} // namespace Languagecontroller
} // namespace pennaro
