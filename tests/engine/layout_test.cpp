/*
 * Pins down where nodes land, when layouts run again, and that the placements used for drawing
 * agree with the nodes' own geometry. Trees are built from markup on a Stage, and a frame is run
 * after a change before layouts are counted or placements compared. Positions are measured from
 * the centre of the canvas with y pointing up, so the expected numbers can be worked out by hand.
 */
#include "engine/markup/component_types.h"
#include "engine/scene/placement.h"
#include "engine/widgets/recycling_list.h"
#include "support/blank_painter.h"
#include "support/stage.h"

#include <gmock/gmock.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <tuple>

namespace pennaro {
namespace {

using testing::ElementsAre;

std::vector<Vec2> Centres(const Node& parent)
{
    std::vector<Vec2> centres;
    for (const Node* child : parent.ActiveChildren())
        centres.push_back(child->CanvasBounds().Centre());
    return centres;
}

TEST(Layouts, PlaceTheirActiveChildren)
{
    Stage stage;
    const std::string children = R"(<Node size="100"/><Node size="9" active="false"/><Node size="50"/>)";

    // The inactive child takes neither room nor spacing: 100 + 10 + 50 = 160 is centred, so it
    // starts at -80. The first child's centre is then -80 + 50 = -30, and the second's 30 + 25 =
    // 55.
    EXPECT_THAT(Centres(stage.Build(R"(<Row size="400" spacing="10">)" + children + "</Row>")),
                ElementsAre(Vec2{-30, 0}, Vec2{55, 0}));
    // Starts at the top edge less the padding, 200 - 20 = 180, so the centres are 180 - 50 = 130
    // and 80 - 25 = 55.
    EXPECT_THAT(Centres(stage.Build(R"(<Column size="400" padding="20" justify="start">)" + children + "</Column>")),
                ElementsAre(Vec2{0, 130}, Vec2{0, 55}));
    // Cells ignore the children's own sizes, and the third one, alone in its row, is centred
    // there.
    EXPECT_THAT(Centres(stage.Build(R"(<Grid cell="40 20" spacing="10" columns="2"><Node/>)" + children + "</Grid>")),
                ElementsAre(Vec2{-25, 15}, Vec2{25, 15}, Vec2{0, -15}));

    // The inner row must be fitted before the outer one can be: 100 + 50 = 150, plus a padding of
    // 5 on both sides, makes 160.
    const Node& nested = stage.Build(R"(<Row fit="true" padding="5"><Row fit="true">)" + children + "</Row></Row>");
    EXPECT_EQ(nested.Size().x, 160);
}

TEST(Layouts, AnUnchangedScreenIsNotDrawnAgain)
{
    BlankPainter painter;
    Stage stage;
    // Sizes and spacing are fractions, so a layout that came out slightly different when repeated
    // would count as a change.
    Node& row = stage.Build(R"(<Row stretch="33.3" spacing="0.7"><Node anchor="top" size="10.1"/><Node/></Row>)");
    stage.Frame();
    stage.engine.Draw(painter);

    // Setting the value that a node already has must not ask for a redraw.
    row.SetOpacity(1);
    stage.Frame();
    EXPECT_FALSE(stage.engine.NeedsRedraw());
    EXPECT_GT(stage.engine.SecondsUntilNextFrame(), 0.1f);

    row.SetOpacity(0.5f);
    EXPECT_TRUE(stage.engine.NeedsRedraw());
}

/// Counts the times it is asked to lay out its node.
class Counted : public Component {
public:
    using Component::Component;

    void Arrange() override { ++arranged; }

    int arranged = 0;
};

TEST(Layouts, ArrangeOnlyWhatChangedWithWhatHoldsItAndWhatItHolds)
{
    ComponentTypes::Add<Counted>("Counted");
    Stage stage;
    Node& outer = stage.Build(
        R"(<Counted name="outer"><Counted name="left"><Counted name="inner"/></Counted><Counted name="right"/></Counted>)");
    std::vector<Counted*> parts{outer.Get<Counted>()};
    for (const char* name : {"left", "inner", "right"})
        parts.push_back(outer.Find(name)->Get<Counted>());
    const auto counts = [&parts] {
        std::vector<int> arranged;
        for (Counted* part : parts)
            arranged.push_back(std::exchange(part->arranged, 0));
        return arranged;
    };
    // Throws away what building the tree counted, since reading the counts also resets them.
    counts();

    // The counts are in the order outer, left, inner, right. A new size reaches up to the parent
    // and down to the child, but not across to the sibling.
    outer.Find("left")->SetSize({30, 40});
    stage.Frame();
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 0));
    // A change to the innermost node reaches every node above it.
    outer.Find("inner")->SetOpacity(0.5f);
    stage.Frame();
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 0));
    stage.Frame();
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 0));
    // A node that only moved holds what it held where it was, but what holds it may place others by it.
    outer.Find("left")->SetY(5);
    stage.Frame();
    EXPECT_THAT(counts(), ElementsAre(1, 0, 0, 0));
    // Arranges everything, even though no node was changed.
    stage.engine.MarkChanged();
    stage.Frame();
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 1));
}

TEST(Layouts, APlacedNodeIsWhereItsOwnGeometryPutsIt)
{
    Stage stage;
    stage.Build(R"(<Node size="301.7 203.3" pivot="0.3 0.7" at="1.1 -2.9" rotation="17">
                     <Node anchor="top wide" size="-13.3 41.9" pivot="0.9 0.1" scale="1.3">
                       <Node stretch="3.7 5.3 1.9 2.1" pivot="0.37 0.61" at="0.3 0.1"/>
                     </Node>
                     <Node anchor="bottom left" size="33.3" at="7.7 9.1"/>
                   </Node>)");
    // Both sides are compared without tolerance, so the walk over the whole tree must compute
    // exactly what each node computes for itself. Uneven pivots, rotation and scale make a
    // difference in the order of the arithmetic show up.
    for (const Placement& placement : PlaceShownNodes(stage.engine.Canvas(), PlacementUse::drawing)) {
        EXPECT_EQ(placement.bounds, placement.node->Bounds()) << placement.node->Name();
        EXPECT_EQ(placement.transform.Apply(placement.bounds), placement.node->CanvasBounds());
    }
}

TEST(Layouts, PlacementsKeptFromFrameToFrameFollowEveryChange)
{
    Stage stage;
    Node& tree = stage.Build(R"(<Node size="100"><Node name="b" size="50" at="10 0"><Node name="c" size="20" order="3"/>
                                  </Node><Node name="d" size="30" clip="true"><Node name="e" size="40"/></Node></Node>)");
    // Bit for bit, as what is drawn from them is.
    const auto seen = [](const std::vector<Placement>& placements) {
        // Covers a placement from its start to the end of sortOrder, 21 words of 4 bytes. The
        // assertion stops the build when a field shifts sortOrder, as the copy would then cover
        // the wrong bytes. Comparing bits also tells 0 from -0, which comparing floats would not.
        static_assert(sizeof(std::array<std::uint32_t, 21>) == offsetof(Placement, sortOrder) + sizeof(int));
        std::vector<std::array<std::uint32_t, 21>> seen;
        for (const Placement& placement : placements) {
            auto& bits = seen.emplace_back();
            std::memcpy(bits.data(), &placement, sizeof bits);
        }
        return seen;
    };
    // The changes add up, each starting from the tree that the one before left, so their order
    // matters. "destroyed" comes last because earlier entries still look up "c".
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"moved", [&] { tree.SetX(5); }},
        {"moved by a fraction", [&] { tree.SetX(-17.377f); }},
        {"moved along with what moved within",
         [&] {
             tree.SetY(0.1f);
             tree.Find("e")->SetX(3.3f);
         }},
        {"changed while hidden",
         [&] {
             // No frame runs between hiding and showing, so the tree looks shown throughout
             // although its nodes changed meanwhile.
             tree.Hide();
             tree.Find("e")->SetOpacity(0.25f);
             tree.Find("c")->Hide();
             tree.Show();
         }},
        {"turned within", [&] { tree.Find("c")->SetRotation(30); }},
        {"faded within", [&] { tree.Find("e")->SetOpacity(0.5f); }},
        {"hidden", [&] { tree.Find("b")->Hide(); }},
        {"shown", [&] { tree.Find("b")->Show(); }},
        {"moved elsewhere", [&] { tree.Find("e")->SetParent(*tree.Find("b")); }},
        {"put first", [&] { tree.Find("d")->SetSiblingIndex(0); }},
        {"lifted", [&] { tree.Find("b")->SetSortOrder(1); }},
        {"grown",
         [&] {
             tree.Find("b")->SetSize({60, 70});
         }},
        {"pressed",
         [&] {
             tree.Find("d")->SetFeedback({.offset = {1, 2}, .tint = kClear});
         }},
        {"destroyed", [&] { tree.Find("c")->Destroy(); }},
    };
    // Lives through the whole loop, so each result is brought up to date from the last one and
    // compared with placements made from nothing.
    KeptPlacements kept;
    for (const auto& [change, make] : changes) {
        make();
        stage.Frame();
        PlaceShownNodes(stage.engine.Canvas(), PlacementUse::drawing, kept);
        EXPECT_EQ(seen(kept.placements), seen(PlaceShownNodes(stage.engine.Canvas(), PlacementUse::drawing))) << change;
    }
}

TEST(RecyclingList, FillsOnlyTheRowsThatComeIntoView)
{
    struct : ListDataSource {
        std::vector<int> filled;
        int GetItemCount() override { return 20'000; }
        void SetCell(Node& /*cell*/, int index) override { filled.push_back(index); }
    } source;
    Stage stage;
    stage.assets.Write("row.xml", R"(<Node size="90"/>)");
    auto& list = *stage
                      .Build(R"(<RecyclingList size="300" cell="row" rowHeight="100"><Node name="content"/>
                                 </RecyclingList>)")
                      .Get<RecyclingList>();

    // No frame is run, so the cells are filled within these calls. The view of 300 shows rows 0 to
    // 2, an offset of 50 brings in row 3, and position 0 is the end of the list, where only the
    // last three rows are in view. Four rows at once is the most needed, hence four cells for
    // 20,000 items.
    list.Initialize(source);
    list.SetOffset(50);
    list.SetNormalizedPosition(0);

    EXPECT_THAT(source.filled, ElementsAre(0, 1, 2, 3, 19'997, 19'998, 19'999));
    EXPECT_EQ(list.Content().ChildCount(), 4);
    EXPECT_EQ(list.Cells().front()->CanvasBounds().max.y, 150);
}

} // namespace
} // namespace pennaro
