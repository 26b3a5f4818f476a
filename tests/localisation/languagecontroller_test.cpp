/*
 * Checks how a text is put into a widget in each kind of language. Hebrew is turned right to left
 * by the widget, so the calls that handle numbers store runs of digits reversed; Arabic arrives
 * already shaped in the order it is seen, and the widget stays left to right. The current language
 * lives in the shared game record, so a test sets it with Speak before the calls that depend on
 * it.
 */
#include "localisation/languagecontroller.h"

#include "data/game_data.h"
#include "engine/widgets/text.h"
#include "platform/arabic_shaper.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace pennaro::Languagecontroller {
namespace {

using enum GameLanguage;

class Localising : public testing::Test {
protected:
    static void Speak(GameLanguage language) { GameData::Instance().currentLanguage = static_cast<int>(language); }

    Stage stage;
    // Built from the stage, so it has to be declared after it: members are initialised in the
    // order of declaration.
    Text& text = *stage.Build(R"(<Text size="600 100"/>)").Get<Text>();
};

TEST_F(Localising, HebrewTurnsTheWidgetAndAnotherLanguageTurnsItBack)
{
    text.SetCharacterSpacing(5);
    Speak(hebrew);
    Localize(text, daily_popup_day, " 12");
    EXPECT_EQ(text.Content(), "יום 12");
    EXPECT_TRUE(text.IsRightToLeft());
    EXPECT_EQ(text.CharacterSpacing(), 0);

    Speak(english);
    // The third argument goes after the text and the fourth before it.
    Localize(text, daily_popup_day, "!", "5 ");
    EXPECT_EQ(text.Content(), "5 DAY!");
    EXPECT_FALSE(text.IsRightToLeft());
}

TEST_F(Localising, NumbersReadRightlyInEveryDirection)
{
    Speak(japanise);
    LocalizeWithNumberMiddle(text, store_get_coins, "!", 25);
    EXPECT_EQ(text.Content(), "25 コイン!");

    Speak(hebrew);
    // 25 is stored as 52, which a right-to-left widget shows as 25.
    LocalizeWithNumberMiddle(text, store_get_coins, "", 25);
    EXPECT_EQ(text.Content(), "קבל 52 מטבעות");
    LocalizeWithSuffix(text, daily_popup_day, " 12");
    EXPECT_EQ(text.Content(), "יום 21");

    Speak(arabic);
    LocalizeWithNumberMiddle(text, store_get_coins, "", 25);
    EXPECT_THAT(text.Content(), testing::HasSubstr("\u0662\u0665"));
    EXPECT_FALSE(text.IsRightToLeft());
}

TEST_F(Localising, OnlyHebrewReversesRunsOfDigitsAndLatinLetters)
{
    // Each run is reversed where it stands, so 12:30 becomes 21:03 and not 03:21; brackets are
    // swapped, and é belongs to no run.
    for (const auto& [given, fixed] :
         {std::pair{"abc 123", "cba 321"}, {"12:30", "21:03"}, {"(5)", ")5("}, {"é12é", "é21é"}, {"", ""}}) {
        Speak(hebrew);
        EXPECT_EQ(FixRTLNumbers(given), fixed);
        Speak(arabic);
        EXPECT_EQ(FixRTLNumbers(given), given);
    }
}

TEST_F(Localising, ContentFallsBackToEnglishAsItStands)
{
    // ShowContentText leaves the spacing at 5, where Localize sets it to 0 for Hebrew.
    text.SetCharacterSpacing(5);
    Speak(hebrew);
    ShowContentText(text, LanguageTexts{{"en", "FLAGS 12"}, {"he", "דגלים 12"}});
    EXPECT_EQ(text.Content(), "דגלים 21");
    EXPECT_TRUE(text.IsRightToLeft());
    EXPECT_EQ(text.CharacterSpacing(), 5);

    // English shown in place of a missing translation keeps its digits and its direction under
    // both languages.
    for (const GameLanguage language : {hebrew, arabic}) {
        Speak(language);
        ShowContentText(text, LanguageTexts{{"en", "FLAGS 12"}});
        EXPECT_EQ(text.Content(), "FLAGS 12");
        EXPECT_FALSE(text.IsRightToLeft());
    }
}

TEST_F(Localising, ALanguagesOwnNameFollowsItsOwnRules)
{
    ShowNativeName(text, hebrew);
    EXPECT_TRUE(text.IsRightToLeft());

    // Hebrew is now the current language, yet the Polish name stays left to right, because the
    // language named decides.
    Speak(hebrew);
    ShowNativeName(text, arabic);
    EXPECT_EQ(text.Content(), ShapeArabic(NativeName(arabic)));
    ShowNativeName(text, polish);
    EXPECT_EQ(text.Content(), "POLSKI");
    EXPECT_FALSE(text.IsRightToLeft());
}

TEST(ArabicShaper, GivesJoinedLettersInTheOrderTheyAreSeen)
{
    // The expected Arabic strings start with the letter seen leftmost, so the first letter given
    // comes last on its line.
    const struct {
        const char* what;
        const char* given;
        const char* shaped;
    } cases[] = {
        {"joined forms", "\u0645\u0635\u0631", "\uFEAE\uFEBC\uFEE3"},
        {"no diacritics", "\u0645\u0650\u0635\u0652\u0631", "\uFEAE\uFEBC\uFEE3"},
        {"lam-alef is one character", "\u0644\u0627", "\uFEFB"},
        {"a leading number is on the right", "25 \u0648", "\uFEED \u0662\u0665"},
        {"so is a leading name", "AB \u0648", "\uFEED AB"},
        {"brackets face inwards", "(\u0648)", "(\uFEED)"},
        {"lines keep their order", "\u0648\n\n\u0631", "\uFEED\n\n\uFEAD"},
        {"Latin keeps its direction", "OK!", "OK!"},
        {"nothing", "", ""},
    };
    for (const auto& [what, given, shaped] : cases)
        EXPECT_EQ(ShapeArabic(given), shaped) << what;
}

} // namespace
} // namespace pennaro::Languagecontroller
