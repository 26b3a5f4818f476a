/*
 * Checks which node a point hits, and how a scroll view answers a finger. The scrolling tests post
 * pointer events, run frames so that they take effect, then read the view's offset and a count of
 * clicks.
 */
#include "engine/input/input_router.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pennaro {
namespace {

TEST(HitTesting, FindsTheTopmostTargetUnderThePoint)
{
    // Covers the tested point in every case, so a target that must be passed over leaves "low" as
    // the answer. The clipped button reaches from x = -140 to 260, but its parent shows only 10 to
    // 110. The turned one is carried from (-90, 0) to (0, -90), which its parent's y of 90 brings
    // back to the centre.
    const std::string low = R"(<Button name="low" size="100"/>)";
    const std::pair<std::string, std::string> cases[] = {
        {low + R"(<Button name="high" size="100"/>)", "high"},
        {low + R"(<Node name="scenery" size="100"/>)", "low"},
        {low + R"(<Node name="blocker" size="100" blocks="true" opacity="0"/>)", "blocker"},
        {low + R"(<Button name="off" size="100" active="false"/>)", "low"},
        {low + R"(<Button name="collapsed" size="100" scale="0"/>)", "low"},
        {low + R"(<Node at="60 0" size="100" clip="true"><Button name="clipped" size="400"/></Node>)", "low"},
        {low + R"(<Node at="0 90" rotation="90"><Button name="turned" at="-90 0" size="20"/></Node>)", "turned"},
        {R"(<Node order="1"><Button name="lifted" size="100"/></Node>)" + low, "lifted"},
    };
    for (const auto& [markup, expected] : cases) {
        Stage stage;
        stage.Build("<Node>" + markup + "</Node>");
        EXPECT_EQ(InputRouter::HitTest({0, 0})->Name(), expected);
    }
}

class Scrolling : public testing::Test {
protected:
    Scrolling()
    {
        view.Content().Child(0).Get<Button>()->clicked.Connect(view, [this] { ++clicks; });
    }

    void Swipe(float distance)
    {
        // The press shares a frame with the first quarter of the way and each later quarter has
        // its own, so the finger moves over time instead of jumping.
        constexpr Vec2 kMiddle{540, 960};
        stage.engine.Input().Post(PointerDown{kMiddle});
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
            stage.engine.Input().Post(PointerMoved{kMiddle + Vec2{0, distance * share}});
            stage.Frame();
        }
        stage.engine.Input().Post(PointerUp{kMiddle + Vec2{0, distance}});
        stage.Frame();
    }

    // Must be declared before the view, which is built on it and refers into it.
    Stage stage;
    // The button fills the whole content, so a swipe starts on it and must be told from a tap.
    ScrollView& view = *stage
                            .Build(R"(<ScrollView size="500 1000">
        <Node name="content" size="0 9000"><Button stretch="0"/></Node>
    </ScrollView>)")
                            .Get<ScrollView>();
    int clicks = 0;
};

TEST_F(Scrolling, AShakyTapClicksButADragGlides)
{
    Swipe(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.Offset(), 0);

    Swipe(200);
    stage.Wait(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(view.Offset(), 400);
}

TEST_F(Scrolling, GlidesOnWholePixelsAndRestsExactlyWhereItStops)
{
    const float pixelsPerUnit = stage.engine.Display().ScaleFactor();
    const auto shownAt = [&] { return view.Content().Position().y * pixelsPerUnit; };
    Swipe(200);
    for (int frame = 0; frame < 20; ++frame) {
        stage.Frame();
        EXPECT_EQ(shownAt(), std::round(shownAt())) << frame;
        // The offset may lie between pixels while the content is shown on a whole one, so the two
        // may differ by half a pixel during the glide.
        EXPECT_NEAR(shownAt(), view.Offset() * pixelsPerUnit, 0.5f) << frame;
    }
    stage.Wait(3);
    EXPECT_EQ(view.Content().Position().y, view.Offset());
}

TEST_F(Scrolling, SpringsBackFromBeyondTheTop)
{
    Swipe(-300);
    EXPECT_LT(view.Offset(), 0);
    stage.Wait(1);
    EXPECT_EQ(view.Offset(), 0);
}

} // namespace
} // namespace pennaro
