/*
 * Checks where text breaks into lines, how it shrinks to fit and where its characters stand. Boxes
 * are often measured from sample words with WidthOf, so that the expectations follow the font's
 * own widths. Seen turns the cells of a layout back into lines as they stand from left to right,
 * which for scripts that run from the right is the reverse of reading order.
 */
#include "engine/text/text_layout.h"

#include "engine/core/strings.h"
#include "engine/text/glyphs.h"
#include "engine/text/script.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace pennaro {
namespace {

using Lines = std::vector<std::string>;

constexpr TextFormat kOneLine{.fontSize = 50};
constexpr TextFormat kWrapped{.fontSize = 50, .wrapping = Wrapping::balanced};

// The default box of zero size sets no limit, which is how WidthOf gets the natural width.
TextLayout LayOut(std::string_view text, const TextFormat& format, Vec2 box = {})
{
    return LayOutText(ToCharacters(text), format, box);
}

float WidthOf(std::string_view text)
{
    return LayOut(text, kOneLine).size.x;
}

/// What the eye meets, from the top and from the left, without the spaces.
Lines Seen(TextLayout layout)
{
    // Sorting from the left first brings the characters of each line out in visual order. The map
    // key is the negated y: y grows upwards, and the map lists its smallest key first, so the top
    // line leads.
    std::ranges::sort(layout.cells, {}, &Cell::left);
    std::map<float, std::string> byDepth;
    for (const Cell& cell : layout.cells)
        if (!IsBreakingSpace(cell.character) && Glyphs::Has(cell.character))
            byDepth[-cell.y] += ToUtf8(cell.character);
    Lines lines;
    for (const auto& [depth, line] : byDepth)
        lines.push_back(line);
    return lines;
}

class TextLayoutTest : public testing::Test {
    Stage stage;
};

TEST_F(TextLayoutTest, WrapsWhereTheLanguageAllows)
{
    // Lines are balanced, not filled: three ONE would fit, yet the four split two and two. JOUÉ
    // moves down because its exclamation mark may not be parted from it.
    const struct {
        const char* text;
        const char* widestThatFits;
        Lines lines;
    } cases[] = {
        {"ONE TWO", "ONE TWO", {"ONETWO"}},
        {"ONE\nTWO", "ONE TWO", {"ONE", "TWO"}},
        {"ONE ONE ONE ONE", "ONE ONE ONE", {"ONEONE", "ONEONE"}},
        {"BIEN JOUÉ !", "BIEN JOUÉ", {"BIEN", "JOUÉ!"}},
        {"国旗を当てる", "国旗を当", {"国旗を", "当てる"}},
        {"正解だ。つぎへ", "正解だ。つ", {"正解だ。", "つぎへ"}},
        {"ゲームをリセットする", "ゲームをリセット", {"ゲームを", "リセットする"}},
        {"CHAMPIONS-QUIZ", "CHAMPIONS-Q", {"CHAMPIONS-", "QUIZ"}},
    };
    for (const auto& [text, widestThatFits, lines] : cases) {
        // The box has room for the sample and 1 to spare, and is so tall that nothing needs to
        // shrink.
        const TextLayout layout = LayOut(text, kWrapped, {WidthOf(widestThatFits) + 1, 1000});
        EXPECT_EQ(Seen(layout), lines) << text;
        EXPECT_EQ(layout.fontSize, 50) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndNeverBreaksAWord)
{
    const Vec2 box{WidthOf("LIECHTENSTEIN") / 2, 1000};
    for (const TextFormat& format : {kOneLine, kWrapped}) {
        const TextLayout layout = LayOut("LIECHTENSTEIN", format, box);
        EXPECT_EQ(Seen(layout), Lines{"LIECHTENSTEIN"});
        EXPECT_LE(layout.size.x, box.x);
        EXPECT_NEAR(layout.fontSize, 25, 0.2);
    }
    EXPECT_EQ(LayOut("LIECHTENSTEIN", {.fontSize = 50, .autoSize = false}, box).fontSize, 50);

    const TextLayout low = LayOut("ADD MORE LIVES TO KEEP ON PLAYING", kWrapped, {400, 80});
    EXPECT_EQ(Seen(low).size(), 2u);
    EXPECT_LE(low.size.y, 80);
}

TEST_F(TextLayoutTest, FilledLinesBreakAWordThatIsTooLong)
{
    const TextFormat filled{.fontSize = 50, .wrapping = Wrapping::filled};
    EXPECT_EQ(Seen(LayOut("HHHHHH", filled, {WidthOf("HHHH") + 1, 1000})), (Lines{"HHHH", "HH"}));
}

TEST_F(TextLayoutTest, RightToLeftRunsFromTheTopRightAndMirrorsNothing)
{
    TextFormat format = kWrapped;
    format.rightToLeft = true;
    // The first character stands at the far right, so seen from the left each run is the reverse
    // of the string. The brackets keep their shapes and are not swapped for their twins.
    EXPECT_EQ(Seen(LayOut("\u05D0\u05D1\u05D2 )21(", format, {110, 1000})), (Lines{"\u05D2\u05D1\u05D0", "(12)"}));
}

TEST_F(TextLayoutTest, ShapedArabicBeginsOnTheTopLineAndKeepsItsLineBreaks)
{
    // These words are already shaped and hold their letters from left to right, so the word read
    // first stands last in the string. When wrapped, it has to go to the top line.
    const std::string first = "\uFEE2\uFEE0\uFECB";
    const std::string second = "\uFEAA\uFEE0\uFE91";
    EXPECT_EQ(Seen(LayOut(second + " " + first, kWrapped)), Lines{second + first});
    EXPECT_EQ(Seen(LayOut(second + " " + first, kWrapped, {WidthOf(first) + 10, 1000})), (Lines{first, second}));
    EXPECT_EQ(Seen(LayOut(first + "\n" + second, kWrapped)), (Lines{first, second}));
}

TEST_F(TextLayoutTest, EveryScriptHasGlyphsAndWhatHasNoneTakesNoRoom)
{
    for (const char32_t character : std::u32string_view(U"AßŁЖ\u05D0\uFEFB\u0665旗ア"))
        EXPECT_TRUE(Glyphs::Has(character)) << ToUtf8(character);
    EXPECT_EQ(WidthOf("H\t\r\uFEFF\U0001F600\U0010FFFFH"), WidthOf("H") * 2);
}

TEST_F(TextLayoutTest, KernsAndSpacesButIgnoresSpacesAtTheEdges)
{
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    // The 10 is the gain of the whole word, not of each of its two gaps.
    EXPECT_NEAR(LayOut("HHH", {.fontSize = 50, .characterSpacing = 10}).size.x, WidthOf("HHH") + 10, 0.01);
    // Cell 1 is the H after the leading space. It is centred by itself, though one space precedes
    // it and three follow.
    EXPECT_NEAR(LayOut(" H   ", kOneLine).cells[1].left, -WidthOf("H") / 2, 0.01);
}

} // namespace
} // namespace pennaro
