/*
 * Checks the picture that a Text hands to the painter: where it stands, when its key changes and
 * what its render function paints. Drawn has the engine draw on an Easel made afresh for the call,
 * so a test reads the state of that moment, or an empty Lettering if nothing was drawn.
 */
#include "engine/widgets/text.h"

#include "engine/markup/element.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pennaro {
namespace {

/// Keeps the last artwork drawn.
struct Easel : Painter {
    void Draw(const Artwork& drawn, const Rect& at, const Placement&) override { last = {drawn, at}; }
    void Fill(Color, const Rect&, const Placement&) override {}

    Lettering last;
};

class TextTest : public testing::Test {
protected:
    Text& Build(std::string_view markup) { return *stage.Build(markup).Get<Text>(); }

    Lettering Drawn()
    {
        Easel easel;
        stage.engine.Draw(easel);
        return easel.last;
    }

    Stage stage;
};

TEST_F(TextTest, CapitalsAreCentredInEveryScript)
{
    Text& text = Build(R"(<Text size="200 200" fontSize="100"/>)");
    for (const char* letter : {"E", "Ш", "\u05D7", "\uFEDD", "田"}) {
        text.SetText(letter);
        EXPECT_NEAR(Drawn().area.Centre().y, 0, 3) << letter;
    }
}

TEST_F(TextTest, ArtworkChangesOnlyWithWhatItShows)
{
    Text& text = Build(R"(<Text size="400 100" text="PERU"/>)");
    const auto key = Drawn().artwork.key;
    // Neither a larger box nor a fainter colour needs another picture, so the key must stay.
    text.node.SetSize({500, 120});
    text.SetColor(kWhite.WithAlpha(0.5f));
    EXPECT_EQ(Drawn().artwork.key, key);

    text.SetColor({1, 0, 0, 1});
    EXPECT_NE(Drawn().artwork.key, key);
    text.SetColor(kWhite);
    // The same letters in another order: a key that went by the letters used or by the width alone
    // could miss the change.
    text.SetText("PURE");
    EXPECT_NE(Drawn().artwork.key, key);
    text.SetText(" \n");
    EXPECT_FALSE(Drawn().artwork.render);
}

TEST_F(TextTest, HugsItsContentUpToALimit)
{
    Text& text = Build(R"(<Text size="0 100" hug="300" text="12"/>)");
    EXPECT_NEAR(text.node.Size().x, text.PreferredWidth(), 0.01);

    text.SetText("1234567890 1234567890");
    // The new width is read after a frame. It has to come within 2 of the limit of 300 without
    // passing it.
    stage.Frame();
    EXPECT_NEAR(text.node.Size().x, 299, 1);
}

TEST_F(TextTest, MaterialPaintsItsCoatsWithinThePicture)
{
    stage.assets.Write("theme.xml", R"(<Theme>
        <Font name="latin" file="fonts/latin.ttf"/>
        <Material name="loud" color="#FF0000" outline="#00FF00 6" shadow="#0000FF 1 0 -12"/>
        <Material name="mistyped" outline="#00FF00"/></Theme>)");
    Build(R"(<Text size="400 100" text="Åg" material="loud"/>)");
    const Picture picture = Drawn().artwork.render(90, 90);

    for (const std::uint32_t color : {0xFFFF0000, 0xFF00FF00, 0xFF0000FF})
        EXPECT_GT(std::ranges::count(picture.pixels, color), 100);
    // Each step looks at one pixel on the top, bottom, left and right edges. A coloured one would
    // mean that an outline or shadow reaches the border and may be cut off.
    for (int step = 0; step < 90; ++step)
        for (const int edge : {step, 89 * 90 + step, step * 90, step * 90 + 89})
            EXPECT_EQ(picture.pixels[edge] >> 24, 0u);
    EXPECT_THROW(Build(R"(<Text material="mistyped"/>)"), MarkupError);
}

} // namespace
} // namespace pennaro
