/*
 * Checks the life of nodes and components, from building and first showing to destruction and
 * scene changes, along with markup errors, clips and splines. Components registered for these
 * tests write what they hear into one shared string, and the tests compare it with the expected
 * order of events. Destruction and loading take effect only as frames run, so checks are made both
 * before and after them.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/markup/component_types.h"
#include "engine/markup/element.h"
#include "engine/markup/instantiate.h"
#include "engine/scene/scene_stack.h"
#include "support/stage.h"

#include <gmock/gmock.h>

#include <array>

namespace pennaro {
namespace {

// Outlives each test, so the fixture clears it before the next one begins.
std::string story;

class Witness : public Component {
public:
    using Component::Component;

    int ExecutionOrder() const override { return order; }

protected:
    void OnShown() override { Tell("shown"); }
    void OnFirstShown() override { Tell("first"); }
    void OnHidden() override { Tell("hidden"); }
    void OnPause() override { Tell("pause"); }

private:
    void Tell(std::string_view event) const { story.append(node.Name() + ":").append(event).append(" "); }

    int order = Value("executionOrder", 0);
};

/// Shows the nodes that it names when it is first shown.
class Revealer : public Witness {
public:
    using Witness::Witness;

protected:
    void OnFirstShown() override
    {
        // Told first, so that this node's own "first" is written before anything the revealed
        // nodes say.
        Witness::OnFirstShown();
        for (const std::string& name : names)
            node.Parent()->Find(name)->Show();
    }

private:
    std::array<std::string, 2> names{Value<std::string>("first"), Value<std::string>("second")};
};

// Makes its demands while it is constructed: the path must lead to a node that has a Witness, and
// "price" has no default, so it must be given.
class Picky : public Component {
public:
    using Component::Component;

    Handle<Witness> witness = Widget<Witness>("inner/witness");
    int price = Value<int>("price");
};

class Scenes : public testing::Test {
protected:
    Scenes()
    {
        story.clear();
        ComponentTypes::Add<Witness>("Witness");
        ComponentTypes::Add<Picky>("Picky");
        ComponentTypes::Add<Revealer>("Revealer");
    }

    Stage stage;
};

TEST_F(Scenes, ComponentsHearOfTheirLifeInOrder)
{
    Node& outer = stage.Build(R"(<Witness name="a" executionOrder="-1"><Witness name="b"/></Witness>)");
    // "shown" goes from the inside out whatever the execution order, while "first" follows that
    // order, with -1 before 0. Hiding goes from the outside in, and showing again brings no second
    // "first".
    EXPECT_EQ(std::exchange(story, ""), "b:shown a:shown a:first b:first ");

    outer.Hide();
    outer.Show();
    stage.Frame();
    stage.engine.Leave(Absence::windowInactive);
    EXPECT_EQ(story, "a:hidden b:hidden b:shown a:shown b:pause a:pause ");
}

TEST_F(Scenes, AComponentShownByAnothersFirstShowHearsItsOwnInOrderBeforeTheFrameGoesOn)
{
    // The one that comes after the revealer is first shown with it; the one that comes before, after it.
    stage.Build(R"(<Node><Revealer name="revealer" first="before" second="after"/>
                     <Witness name="before" executionOrder="-1" active="false"/>
                     <Witness name="after" executionOrder="1" active="false"/></Node>)");
    // Both nodes hear "shown" at once. The revealer has order 0, so "after" with 1 still lies
    // ahead in the round of first shows, while the turn of "before" with -1 has passed and it must
    // wait.
    EXPECT_EQ(std::exchange(story, ""),
              "revealer:shown revealer:first before:shown after:shown after:first before:first ");
}

TEST_F(Scenes, HandlesAndConnectionsEndWithTheFrameThatDestroysTheirObject)
{
    const Handle<Node> outer = stage.Build(R"(<Node><Witness name="inner"/></Node>)");
    const Handle<Witness> inner = outer->Find("inner")->Get<Witness>();
    Signal<> signal;
    int heard = 0;
    signal.Connect(*inner, [&heard] { ++heard; });

    // Destroying only marks the node until the frame ends, and doing it twice is allowed. The
    // first Emit is therefore still heard and the second is not, which leaves the count at 1.
    outer->Destroy();
    outer->Destroy();
    signal.Emit();
    EXPECT_TRUE(inner);
    stage.Frame();
    signal.Emit();

    EXPECT_FALSE(outer);
    EXPECT_FALSE(inner);
    EXPECT_EQ(heard, 1);
}

TEST_F(Scenes, ALoadReplacesAllButWhatIsKept)
{
    stage.assets.Write("scene1.xml", R"(<Node name="next"/>)");
    const Handle<Node> old = stage.Build(R"(<Node><Node name="keeper"/></Node>)");
    const Handle<Node> keeper = old->Find("keeper");
    stage.engine.Scenes().KeepAcrossScenes(*keeper);

    bool loaded = false;
    // The callback must find the new scene already in the canvas, otherwise "loaded" stays false.
    stage.engine.Scenes().LoadAsync(1, [&] { loaded = stage.engine.Canvas().Find("next") != nullptr; });
    stage.Wait(0.04f);

    EXPECT_TRUE(loaded);
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper && keeper->IsShown());
}

TEST_F(Scenes, AMistakeIsReportedWithFileLineAndName)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Wittness/>)", R"(unknown component "Wittness")"},
        {R"(<Node sise="3"/>)", R"(unknown attribute "sise")"},
        {R"(<Node size="big"/>)", R"(cannot use size="big")"},
        {R"(<Node style="fancy"/>)", R"(unknown style "fancy")"},
        {R"(<Use template="nowhere"/>)", R"(missing template "nowhere")"},
        {R"(<Picky price="1"/>)", R"("inner/witness", which is not there)"},
        {R"(<Picky price="1"><Node name="inner"><Node name="witness"/></Node></Picky>)", "another kind"},
        {R"(<Picky><Node name="inner"><Witness name="witness"/></Node></Picky>)", R"(lacks the attribute "price")"},
        {R"(<Node <)", "Error parsing"},
    };
    for (const auto& [markup, problem] : cases) {
        const auto build = [&, line = markup] { stage.Build("<Node>\n" + line + "\n</Node>"); };
        EXPECT_THAT(build, testing::ThrowsMessage<MarkupError>(
                               testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(problem))));
    }
}

TEST_F(Scenes, AClipEndsWithItsEventUnlessAnotherTakesOver)
{
    Node& node = stage.Build(R"(<Node>
        <Clip name="in" autoplay="true"><Track property="x" keys="0:0 1:100" ease="linear"/></Clip>
        <Clip name="out"><Track property="x" keys="0:100 0.5:-7"/></Clip>
    </Node>)");
    Animator& animator = *node.Get<Animator>();
    animator.Ended("in").Connect(node, [] { story += "in"; });
    animator.Ended("out").Connect(node, [] { story += "out"; });

    stage.Wait(0.48f);
    EXPECT_NEAR(node.Position().x, 50, 0.01);
    // Cuts "in" off about halfway, so its end is never told and the story holds "out" alone.
    animator.SetTrigger("out");
    stage.Wait(2);

    EXPECT_EQ(node.Position().x, -7);
    EXPECT_EQ(story, "out");
}

TEST(Spline, GivesEachSectionAnEqualShare)
{
    // The second section is far longer than the first, yet 0.5 must fall on the middle point. At
    // 0.25, halfway through the first section, a straight line would give y = 20, so a greater
    // value shows that the path is curved.
    const Vec2 points[] = {{0, 0}, {10, 40}, {500, 0}};
    EXPECT_EQ(SplinePoint(points, 0), points[0]);
    EXPECT_EQ(SplinePoint(points, 0.5f), points[1]);
    EXPECT_EQ(SplinePoint(points, 1), points[2]);
    EXPECT_GT(SplinePoint(points, 0.25f).y, 20);
}

} // namespace
} // namespace pennaro
