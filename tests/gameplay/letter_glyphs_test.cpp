/*
 * Measures where letters are drawn, to check that Hebrew final letters can be told from their
 * look-alikes and that neighbouring letters share one baseline. A board is laid out with known
 * keys, the layout and glyph ink of each label are turned into canvas rectangles, and these are
 * compared first on the keys and then on the typed tiles.
 */
#include "engine/core/strings.h"
#include "engine/text/glyphs.h"
#include "engine/widgets/text.h"
#include "gameplay/letters/letter.h"
#include "support/quiz_player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

/// How a letter is drawn on its key or tile, in canvas units.
struct Drawn {
    Rect ink;
    float baseline = 0;
    /// The part of the face that is not its lip.
    Rect face;
};

Drawn DrawnIn(Node& place)
{
    Node& label = *place.Find("letter/label");
    const Text& text = *label.Get<Text>();
    const TextLayout& layout = text.Layout();
    const Cell& cell = layout.cells.at(0);
    // The label shows one letter, so the first cell is enough. Ink is given in shares of the font
    // size, measured from the pen on the baseline, so it is scaled and shifted before the move to
    // canvas units.
    const Vec2 pen = text.LayoutOrigin() + Vec2{cell.left, cell.y - layout.baselineDrop};
    const Rect ink = Glyphs::Ink(cell.character);
    const Transform toCanvas = label.ToCanvas();
    return {toCanvas.Apply(Rect{pen + ink.min * layout.fontSize, pen + ink.max * layout.fontSize}),
            toCanvas.Apply(pen).y, label.CanvasBounds()};
}

class LetterGlyphs : public testing::Test {
protected:
    /// LONDON in Hebrew, with each final letter beside its twin on the keyboard.
    void OpenLondon()
    {
        player.language = GameLanguage::hebrew;
        player.content.UseLevels({{CategoryFlags::capital, {"LONDON"}}});
        player.Launch();
        player.LayOutBoard("LONDON", 6, U"לונדוןךרזי");
        player.OpenQuestion("LONDON");
        player.Wait(0.5s);
    }

    Drawn OnKey(char32_t character) const
    {
        for (Node* cell : player.Find("keyboard").Children())
            if (cell->Find("letter")->Get<Letter>()->GetLetter() == character)
                return DrawnIn(*cell);
        // A missing key ends the test with an exception, so callers need no check before
        // measuring.
        throw std::runtime_error("no key shows " + ToUtf8(character));
    }

    QuizPlayer player;
};

/// Each place's baseline, as a share of its face's height from the bottom.
std::vector<float> Baselines(const std::vector<Node*>& places)
{
    std::vector<float> baselines;
    for (Node* place : places) {
        const Drawn drawn = DrawnIn(*place);
        EXPECT_GE(drawn.ink.min.y, drawn.face.min.y) << "the descent sinks into the lip";
        baselines.push_back((drawn.baseline - drawn.face.min.y) / drawn.face.Size().y);
    }
    return baselines;
}

void ExpectOneBaseline(const std::vector<float>& baselines)
{
    // An empty list passes, since front() is not reached.
    for (const float baseline : baselines)
        EXPECT_NEAR(baseline, baselines.front(), 0.01);
}

TEST_F(LetterGlyphs, HebrewFinalLettersStandApartFromTheirTwinsOnKeysAndTiles)
{
    OpenLondon();
    for (const auto& [final, twin] : {std::pair{U'ן', U'ו'}, {U'ך', U'ר'}}) {
        const Drawn finalLetter = OnKey(final);
        const Drawn twinLetter = OnKey(twin);
        // Beside a twin 40 units tall, the final letter must reach more than 10 below the
        // baseline, while the twin itself stands on it.
        EXPECT_LT(finalLetter.ink.min.y, finalLetter.baseline - twinLetter.ink.Size().y / 4) << ToUtf8(final);
        EXPECT_NEAR(twinLetter.ink.min.y, twinLetter.baseline, 1) << ToUtf8(twin);
    }
    const Rect vav = OnKey(U'ו').ink;
    EXPECT_GT(vav.Size().x, vav.Size().y * 0.35f) << "a vav with a head is more than a bare bar";
    ExpectOneBaseline(Baselines(player.Find("keyboard").Children()));

    player.Type("לונדון");
    std::vector<Node*> tiles;
    for (int index = 0; index < 6; ++index)
        tiles.push_back(&player.Find("tile" + std::to_string(index)));
    // Tiles are compared among themselves and not with the keys, whose share may differ.
    ExpectOneBaseline(Baselines(tiles));
}

} // namespace
} // namespace pennaro
