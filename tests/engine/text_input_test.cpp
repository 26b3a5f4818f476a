/*
 * Checks typing into a text field by sending input events and reading back what it holds and what
 * it shows. The input's Content is the text as typed; the Content of its Text child is what is
 * drawn, which can include an unfinished composition or be reordered for scripts that run from the
 * right. The shared field is focused from the start and takes six characters. Send posts its
 * events together and then runs one frame, so they are handled in order within it.
 */
#include "engine/widgets/text_input.h"

#include "engine/core/strings.h"
#include "engine/input/input_router.h"
#include "support/stage.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

constexpr Vec2 kScreenMiddle{540, 960};

class TextInputTest : public testing::Test {
protected:
    TextInputTest() { input.Focus(); }

    void Send(std::initializer_list<InputEvent> events)
    {
        for (const InputEvent& event : events)
            stage.engine.Input().Post(event);
        stage.Frame();
    }

    // Points are given from the middle of the screen, as positions in the layout are, and moved to
    // screen coordinates here.
    void TapAt(Vec2 point) { Send({PointerDown{point + kScreenMiddle}, PointerUp{point + kScreenMiddle}}); }

    Stage stage;
    TextInput& input = *stage
                            .Build(R"(
        <TextInput size="600 120" limit="6">
          <Text name="text" stretch="20" align="left"/>
          <Text name="placeholder" stretch="20" text="NAME"/>
        </TextInput>)")
                            .Get<TextInput>();
    Text& text = *input.node.Find("text")->Get<Text>();
    Node& placeholder = *input.node.Find("placeholder");
};

TEST_F(TextInputTest, EditsByCharacterUpToTheLimit)
{
    // The first three keys find nothing to act on. The line break and the tab are dropped from the
    // typed text; right stays at the end, left steps before 旗, and backspace removes É.
    Send({Key::backspace, Key::erase, Key::left, TextTyped{"ЖÉ\n\t旗"}, Key::right, Key::left, Key::backspace});
    EXPECT_EQ(input.Content(), "Ж旗");
    EXPECT_FALSE(placeholder.IsShown());

    // Four of the six digits fit: Ж1234旗. Erasing at the start removes Ж, which makes room for the
    // exclamation mark alone.
    Send({TextTyped{"123456"}, Key::home, Key::erase, Key::end, TextTyped{"!?"}});
    EXPECT_EQ(input.Content(), "1234旗!");
    input.SetText("");
    EXPECT_TRUE(placeholder.IsShown());
}

TEST_F(TextInputTest, ListenerFiltersWithoutMovingTheCaret)
{
    input.changed.Connect(input, [this](const std::string& typed) { input.SetText(ReplaceAll(typed, "-", "")); });
    // The hyphen goes in after AB and the listener takes it out. C lands before D only if the
    // caret is back at 2; at 3 the result would be ABDC.
    Send({TextTyped{"AD"}, Key::left, TextTyped{"B"}, TextTyped{"-"}, TextTyped{"C"}});
    EXPECT_EQ(input.Content(), "ABCD");
}

TEST_F(TextInputTest, TapPlacesTheCaretAndLeavingDeselectsOnce)
{
    std::vector<std::string> deselections;
    input.deselected.Connect(input, [&](const std::string& content) { deselections.push_back(content); });
    input.SetText("AC");
    // Just right of the first letter, so B goes between A and C. The tap at 500 lies outside the
    // field, and the X typed after it must be lost.
    TapAt({text.LayoutOrigin().x + text.Layout().cells[0].right + 5, 30});
    Send({TextTyped{"B"}});
    TapAt({0, 500});
    Send({TextTyped{"X"}});
    input.Focus();
    Send({TextTyped{"D"}, Key::enter, Key::enter});
    EXPECT_EQ(deselections, (std::vector<std::string>{"ABC", "ABCD"}));
}

TEST_F(TextInputTest, CompositionShowsButCountsOnlyOnceCommitted)
{
    // Backspace belongs to the open composition, so A survives it.
    Send({TextTyped{"A"}, TextComposed{"はた"}, Key::backspace});
    EXPECT_EQ(text.Content(), "Aはた");
    EXPECT_EQ(input.Content(), "A");

    Send({TextTyped{"旗"}, TextComposed{"で"}});
    TapAt({0, 500});
    EXPECT_EQ(text.Content(), "A旗");
}

TEST_F(TextInputTest, RightToLeftTypingIsShownReadablyAndKeptAsTyped)
{
    Send({TextTyped{"\u05D0\u05D1 12"}});
    EXPECT_EQ(input.Content(), "\u05D0\u05D1 12");
    // Characters are placed from the right, so the digits are handed over reversed to read as 12.
    EXPECT_EQ(text.Content(), "\u05D0\u05D1 21");
    EXPECT_TRUE(text.IsRightToLeft());

    input.SetText("\u0639\u0644\u0645");
    EXPECT_EQ(text.Content(), "\uFECB\uFEE0\uFEE2");
    // Here the right key steps back towards the beginning: from the end to before the last letter,
    // so that backspace takes the middle one.
    Send({Key::right, Key::backspace});
    EXPECT_EQ(input.Content(), "\u0639\u0645");
}

TEST_F(TextInputTest, CaretBlinksAndTheLoopRestsInBetween)
{
    struct CaretCounter : Painter {
        void Draw(const Artwork&, const Rect&, const Placement&) override {}
        void Fill(Color, const Rect&, const Placement&) override { ++carets; }
        int carets = 0;
    } painter;

    stage.engine.Draw(painter);
    stage.Wait(0.2f);
    EXPECT_GT(stage.engine.SecondsUntilNextFrame(), 0.2f);
    stage.Wait(0.4f);
    EXPECT_TRUE(stage.engine.NeedsRedraw());
    stage.engine.Draw(painter);
    // Of two drawings about 0.6 seconds apart, one has the caret and the other does not.
    EXPECT_EQ(painter.carets, 1);
}

TEST(TextInputPlaceholder, TheCaretOfAnEmptyFieldStandsWhereThePlaceholderBegins)
{
    struct CaretFinder : Painter {
        void Draw(const Artwork&, const Rect&, const Placement&) override {}
        void Fill(Color, const Rect& rect, const Placement&) override { caret = rect.Centre().x; }
        float caret = 0;
    };

    for (const bool isRightToLeft : {false, true}) {
        Stage stage;
        TextInput& input = *stage
                                .Build(R"(
            <TextInput size="600 120" limit="6">
              <Text name="placeholder" stretch="20 30" text="Your name"/>
              <Text name="text" stretch="20"/>
            </TextInput>)")
                                .Get<TextInput>();
        Text& placeholder = *input.node.Find("placeholder")->Get<Text>();
        if (isRightToLeft) {
            placeholder.SetText("\u05D4\u05E9\u05DD \u05E9\u05DC\u05DA");
            placeholder.SetRightToLeft(true);
        }
        input.Focus();
        stage.Frame();
        CaretFinder painter;
        stage.engine.Draw(painter);

        const float start = placeholder.LayoutOrigin().x + placeholder.Layout().start.x;
        EXPECT_NEAR(painter.caret, start, 1) << isRightToLeft;
        // The placeholder has to begin well away from the middle, or a caret left in the middle of
        // the field would pass too.
        EXPECT_GT(std::abs(start), 80) << isRightToLeft;
        EXPECT_EQ(start > 0, isRightToLeft);
    }
}

} // namespace
} // namespace pennaro
