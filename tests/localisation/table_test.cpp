/*
 * Checks the text table as a whole: that no translation is empty, that each keeps the placeholders
 * and numbers of the English one, and that its characters have glyphs. The rows come from a
 * macro-built list of names and addresses; the name decides whether the game draws the row itself,
 * and only drawn rows are searched for missing glyphs. The content file and the letters for tiles
 * go through the same search.
 */
#include "data/language_codes.h"
#include "engine/core/strings.h"
#include "engine/resources/asset_files.h"
#include "engine/text/glyphs.h"
#include "localisation/languagecontroller.h"
#include "platform/arabic_shaper.h"
#include "support/stage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace pennaro::Languagecontroller {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;

// Each ROW line in the included list expands to the row's name as text and its address, so ROW has
// to be defined before the include.
constexpr std::pair<std::string_view, const Row*> kRows[] = {
#define ROW(name) {#name, &(name)},
#include "localisation/row_names.inc"
#undef ROW
};

/// The desktop draws notifications and shared texts, with its own emoji.
bool IsDrawnByTheGame(std::string_view name)
{
    const bool isNotification = name.starts_with("notification_") && !name.starts_with("notification_collect_popup");
    return !isNotification && name != "share_text" && name != "ask_a_friend_text" && name != "store_whatsapp";
}

// Counts by what is lost on removal: taking 25 out of "25 or 25" leaves 4 of 8 characters, and 4 /
// 2 is 2. An empty piece would divide by zero.
std::size_t Count(std::string_view text, std::string_view piece)
{
    return (text.size() - ReplaceAll(std::string(text), piece, "").size()) / piece.size();
}

/// Those that would not be drawn, of the text as it stands and once shaped.
std::string CharactersWithoutGlyph(const std::string& text)
{
    const std::u32string characters = ToCharacters(text + ShapeArabic(text));
    std::string missing;
    for (const char32_t character : std::set(characters.begin(), characters.end()))
        if (character != '\n' && !Glyphs::Has(character))
            missing += ToUtf8(character);
    return missing;
}

TEST(TextTable, HasEveryTextInEveryLanguage)
{
    EXPECT_EQ(language_code.Entries(), kLanguageCodes);
    for (const auto& [name, row] : kRows)
        EXPECT_THAT(row->Entries(), Each(Not(IsEmpty()))) << name;
}

TEST(TextTable, TranslationsKeepWhatCallersRelyOn)
{
    for (const auto& [name, row] : kRows) {
        for (const std::string_view entry : row->Entries()) {
            // The lone brace catches a placeholder other than {0}: an added {1} leaves the count
            // of {0} alone but raises that of the brace.
            for (const char* piece : {"{0}", "{", "Pennaro", "PENNARO", "25", "50", "100"})
                EXPECT_EQ(Count(entry, piece), Count(row->en, piece)) << entry;
            // Exempt from the two checks below, but not from the counts above.
            if (row == &champions_quiz_unlock_description)
                continue;
            EXPECT_EQ(entry.ends_with(' '), row->en.ends_with(' ')) << entry;
            EXPECT_EQ(Count(entry, "\n"), 0u) << entry;
        }
    }
}

TEST(TextTable, EveryCharacterOnScreenHasAGlyph)
{
    const Stage stage;
    for (const auto& [name, row] : kRows) {
        if (!IsDrawnByTheGame(name))
            continue;
        for (const std::string_view entry : row->Entries())
            EXPECT_EQ(CharactersWithoutGlyph(std::string(entry)), "") << entry;
    }
    for (int language = 0; language < kLanguageCount; ++language)
        EXPECT_EQ(CharactersWithoutGlyph(std::string(NativeName(static_cast<GameLanguage>(language)))), "");
}

TEST(TextTable, EveryCharacterOfTheContentHasAGlyph)
{
    const Stage stage;
    // Only string values are gathered below, so the digits are put in by hand.
    std::string texts = "0123456789\n";
    for (const nlohmann::json& value : nlohmann::json::parse(AssetFiles::Read("db.json").value()).flatten())
        if (value.is_string())
            texts += value.get<std::string>() + '\n';

    // Stops a content file without its Japanese names from passing for want of text.
    ASSERT_TRUE(texts.find("ウクライナ") != std::string::npos);
    EXPECT_EQ(CharactersWithoutGlyph(texts), "");
}

TEST(TextTable, EveryLetterThatATileCanCarryHasAGlyph)
{
    const Stage stage;
    EXPECT_EQ(CharactersWithoutGlyph("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄĄÇĆÈÉÊĘÍŁÑŃÓÔÕÖŚÙÚÜŹŻ"), "");
    // Both ends belong to the range. Arabic takes two, which leaves out U+063B to U+0640.
    for (const auto& [first, last] : {std::pair{U'А', U'Я'},
                                      {U'\u05D0', U'\u05EA'},
                                      {U'\u0621', U'\u063A'},
                                      {U'\u0641', U'\u064A'},
                                      {U'あ', U'ん'},
                                      {U'ア', U'ン'}})
        for (char32_t letter = first; letter <= last; ++letter)
            EXPECT_EQ(CharactersWithoutGlyph(ToUtf8(letter)), "");
}

} // namespace
} // namespace pennaro::Languagecontroller
