/*
 * Draws widgets on very small screens and checks the pixels, written as rows of letters so that a
 * case can be read as a picture. Two results are often set side by side: an OffscreenCanvas, which
 * paints frame after frame and may reuse what it kept, and CaptureScreen, which gives the picture
 * to match. Since pixels cannot tell whether work was reused, some tests also compare texture
 * bytes or count the calls of Draw. The usual order is to change the scene, step a Frame where
 * needed, paint the canvas and only then capture.
 */
#include "engine/draw/capture.h"
#include "engine/draw/offscreen_canvas.h"
#include "engine/draw/resample.h"
#include "engine/draw/sdl_color.h"
#include "engine/draw/whole_pixels.h"
#include "engine/input/input_router.h"
#include "engine/markup/component_types.h"
#include "engine/resources/png_decoder.h"
#include "engine/resources/resources.h"
#include "engine/scene/screen.h"
#include "engine/widgets/fill.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "support/round_card.h"
#include "support/stage.h"
#include "support/until_sharp.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <future>
#include <map>

namespace pennaro {
namespace {

using Rows = std::vector<std::string>;

// Colours are alpha, red, green, blue from the top byte down. A dot is opaque black, which is what
// an empty screen shows, while a space is fully clear.
const std::map<char, std::uint32_t> kPalette{{'R', 0xFFFF0000}, {'G', 0xFF00FF00}, {'B', 0xFF0000FF},
                                             {'W', 0xFFFFFFFF}, {'.', 0xFF000000}, {' ', 0x00000000}};

// The first row sets the width, so there must be at least one row and all must be equally long. A
// letter outside the palette makes at() throw.
Picture Drawn(const Rows& rows)
{
    Picture picture{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    for (const std::string& row : rows)
        for (const char letter : row)
            picture.pixels.push_back(kPalette.at(letter));
    return picture;
}

/// A colour that is not clearly one of the palette reads as '?'.
char LetterOf(std::uint32_t pixel)
{
    // Keeps the upper four bits of each channel, so small rounding differences do not matter:
    // 0xFFFD0102 still reads as R, while a half tone such as 0xFF800080 matches nothing.
    const auto coarse = [](std::uint32_t color) { return color & 0xF0F0F0F0; };
    const auto match = std::ranges::find(kPalette, coarse(pixel), [&](auto& entry) { return coarse(entry.second); });
    return match == kPalette.end() ? '?' : match->first;
}

Rows Read(const Picture& picture)
{
    // Pixels are stored row by row from the top, so on a screen 6 wide index 11 is the last pixel
    // of the second row.
    Rows rows(picture.height);
    for (std::size_t index = 0; index < picture.pixels.size(); ++index)
        rows[index / picture.width] += LetterOf(picture.pixels[index]);
    return rows;
}

class Drawing : public testing::Test, public Stage {
protected:
    Drawing()
    {
        // A sprite of 4 by 4 in the middle then leaves one free column on each side and none above
        // or below.
        engine.Display().Resize({6, 4});
        // Borders of 2 on a picture of 5 by 5 leave a single row and column in the middle that may
        // stretch.
        assets.Write("art/borders.json", R"({"frame": [2, 2, 2, 2]})");
        assets.Write("art/frame.png", EncodePng(Drawn({"RRWGG", "RRWGG", "WWWWW", "BBWWW", "BBWWW"})));
        // The lower right quarter is clear; several tests rely on it to see what lies beneath, or
        // to tap through it.
        assets.Write("art/quarters.png", EncodePng(Drawn({"RRGG", "RRGG", "BB  ", "BB  "})));
        assets.Write("art/stripes.png", EncodePng(Drawn({"RRRRGGGG", "RRRRGGGG", "BBBBBBBB", "BBBBBBBB"})));
    }
};

TEST_F(Drawing, WidgetsLandOnTheRightPixels)
{
    // The tint multiplies, so yellow turns the blue quarter black. The stripes are 8 by 4: "fit"
    // shrinks them to 4 by 2, and "cover" keeps their height and shows the middle four columns. An
    // image 5 wide would start halfway into a pixel if centred on 6, hence the -0.5. At a height
    // of 2 the frame's borders no longer fit and blend, which reads as question marks.
    const std::pair<std::string_view, Rows> cases[] = {
        {R"(<Image sprite="art/quarters" size="4"/>)", {".RRGG.", ".RRGG.", ".BB...", ".BB..."}},
        {R"(<Image sprite="art/quarters" size="4" scale="-1 1"/>)", {".GGRR.", ".GGRR.", "...BB.", "...BB."}},
        {R"(<Image sprite="art/quarters" size="4" rotation="90"/>)", {".GG...", ".GG...", ".RRBB.", ".RRBB."}},
        {R"(<Image sprite="art/quarters" size="4" scale="0"/>)", {"......", "......", "......", "......"}},
        {R"(<Image sprite="art/quarters" size="4" tint="#FFFF00"/>)", {".RRGG.", ".RRGG.", "......", "......"}},
        {R"(<Image sprite="art/quarters" size="4" fill="0.75"/>)", {".RRG..", ".RRG..", ".BB...", ".BB..."}},
        {R"(<Image sprite="art/quarters" size="4" fill="0.75" fillFrom="bottom"/>)",
         {"......", ".RRGG.", ".BB...", ".BB..."}},
        {R"(<Image sprite="art/stripes" size="4" aspect="fit"/>)", {"......", ".RRGG.", ".BBBB.", "......"}},
        {R"(<Image sprite="art/stripes" size="4" aspect="cover"/>)", {".RRGG.", ".RRGG.", ".BBBB.", ".BBBB."}},
        {R"(<Image sprite="art/frame" size="5 4" at="-0.5 0"/>)", {"RRWGG.", "RRWGG.", "BBWWW.", "BBWWW."}},
        {R"(<Image sprite="art/frame" size="6 2"/>)", {"......", "R????G", "B??WWW", "......"}},
        {R"(<Node size="2" clip="true"><Fill size="9"/></Node>)", {"......", "..WW..", "..WW..", "......"}},
        {R"(<Fill size="6 4"><Fill size="2" color="#FF0000" order="1"/><Fill size="4 2" color="#0000FF"/></Fill>)",
         {"WWWWWW", "WBRRBW", "WBRRBW", "WWWWWW"}},
        {R"(<Fill size="6 4"><Fill size="2" color="#FF0000" order="2"/><Fill size="4 2" color="#0000FF" order="1"/>
              <Fill size="2 4" color="#00FF00"/></Fill>)",
         {"WWGGWW", "WBRRBW", "WBRRBW", "WWGGWW"}},
    };
    for (const auto& [markup, expected] : cases) {
        Node& node = Build(markup);
        EXPECT_EQ(Read(CaptureScreen()), expected) << markup;
        // The next case needs an empty screen, or this widget would show around its own.
        node.Destroy();
    }
}

TEST_F(Drawing, CaptureCountsFromTheBottomAndStopsAtTheScreensEdge)
{
    Build(R"(<Image sprite="art/quarters" size="4"/>)");
    // The rectangle runs from y -5 to 3, counted from the bottom edge. What lies below the screen
    // is dropped, so three rows are left instead of eight.
    EXPECT_EQ(Read(CaptureScreen({{2, -5}, {4, 3}})), (Rows{"RG", "B.", "B."}));
}

TEST_F(Drawing, TapsPassThroughTheClearPartOfAnUnpaintedImage)
{
    // The tint's opacity is 0, so nothing shows, yet the image still takes taps over its whole
    // rectangle until a threshold is set.
    Node& region = Build(R"(<Image sprite="art/quarters" size="4" tint="#FFFFFF 0" blocks="true"/>)");
    EXPECT_EQ(InputRouter::HitTest({1, -1}), &region);

    // From here on the sprite's own opacity decides, not the tint's: the clear lower right quarter
    // lets taps through, while the green and blue ones still catch them although nothing is
    // visible.
    region.Get<Image>()->SetAlphaHitThreshold(0.05f);
    EXPECT_EQ(InputRouter::HitTest({1, -1}), nullptr);
    EXPECT_EQ(InputRouter::HitTest({1, 1}), &region);
    EXPECT_EQ(InputRouter::HitTest({-1, -1}), &region);
}

TEST_F(Drawing, AnAnimationMakesNoTexturesAndEndsSharp)
{
    Node& node = Build(R"(<Image sprite="art/stripes" size="8 4"/>)");
    OffscreenCanvas canvas({6, 4});
    canvas.Paint();
    const std::size_t bytesAtRest = canvas.UsedPainter().TextureBytes();
    // Size and opacity change together, from 0.9 at opacity 0.6 to 0.5 at full opacity, so the
    // last step is a picture that could be drawn exactly.
    for (const float step : {0.9f, 0.7f, 0.5f}) {
        node.SetScale(step);
        node.SetOpacity(1.5f - step);
        canvas.Paint();
    }
    // A texture for each size on the way would show up here as added bytes.
    EXPECT_EQ(canvas.UsedPainter().TextureBytes(), bytesAtRest);
    EXPECT_TRUE(canvas.UsedPainter().CanSharpen());

    // Nothing has changed since the last paint, and that is when the painter replaces the picture
    // by a sharp one, which then matches the capture exactly.
    canvas.Paint();
    EXPECT_FALSE(canvas.UsedPainter().CanSharpen());
    EXPECT_EQ(canvas.Pixels().pixels, CaptureScreen().pixels);
}

TEST_F(Drawing, AFadeShowsTheSameColoursAsItsStillPicture)
{
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Node& node = Build(R"(<Image sprite="art/quarters" size="4"><Fill size="6 2" color="#FFFFFF 0.5"/></Image>)");
    OffscreenCanvas canvas({6, 4});
    // Painted once at full opacity first, so the next paint shows a fade and not a first
    // appearance.
    canvas.Paint();
    node.SetOpacity(0.5f);
    canvas.Paint();

    // Allows a difference of 2 in each of blue, green and red; the opacity byte is not compared.
    const auto isNear = [](std::uint32_t one, std::uint32_t other) {
        return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
            return std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)) <= 2;
        });
    };
    // Pixel 1 lies in the top row, which the white fill does not reach: red at half opacity over
    // blue.
    EXPECT_TRUE(isNear(canvas.Pixels().pixels[1], 0x800080));
    // Pixel 11 lies beside the image, where just the child fill reaches. Its 0.5 is halved again
    // by the parent, and a quarter of white over blue gives 0x40 for red and green.
    EXPECT_TRUE(isNear(canvas.Pixels().pixels[11], 0x4040FF));
    EXPECT_TRUE(std::ranges::equal(canvas.Pixels().pixels, CaptureScreen().pixels, isNear));
}

TEST_F(Drawing, EveryOneOfACrowdOfNewPicturesArrives)
{
    constexpr int kPictures = 40;
    OffscreenCanvas canvas({6, 4});
    canvas.Paint();
    // Large enough that preparing it costs real work, so the painter has a reason to spread forty
    // of them over several frames.
    const SpriteRef large = Sprite::FromPicture(Resample(Drawn({"G"}), 400, 400));
    for (int count = 1; count <= kPictures; ++count)
        Build(R"(<Image size="6 4"/>)")
            .Get<Image>()
            ->SetSprite(Sprite::FromPicture(count < kPictures ? *large->Pixels() : Drawn({"R"})));

    // Paints at least once and then for as long as something is still to be sharpened. The limit
    // inside means that on average each frame must finish about one picture, or the test stops
    // instead of looping for ever.
    for (int frame = 0; frame == 0 || canvas.UsedPainter().CanSharpen(); ++frame) {
        ASSERT_LE(frame, kPictures);
        canvas.Paint();
    }
    // The last picture built is the red one and it lies on top, so it hides the green ones once it
    // has arrived.
    EXPECT_EQ(Read(canvas.Pixels()), Rows(4, "RRRRRR"));
}

TEST_F(Drawing, WhatAnOpaquePictureNoLongerCoversTurnsBlack)
{
    Node& picture = Build(R"(<Image sprite="art/stripes" size="6 4"/>)");
    OffscreenCanvas canvas({6, 4});
    // Moving right by one uncovers the left column. An opaque picture needs nothing cleared
    // beneath it, so the painter has to notice that this column is no longer covered.
    for (const float x : {0.0f, 1.0f, 0.0f}) {
        picture.SetX(x);
        const Rows still = Read(CaptureScreen());
        canvas.Paint();
        EXPECT_EQ(Read(canvas.Pixels()), still) << x;
    }
    EXPECT_EQ(Read(CaptureScreen())[0], "RRRGGG");
    picture.SetX(1);
    EXPECT_EQ(Read(CaptureScreen())[0], ".RRRGG");
}

TEST_F(Drawing, OnlyWhatChangedIsDrawnAgainYetTheWholeScreenIsRight)
{
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Node& below = Build(R"(<Image sprite="art/quarters" size="4"/>)");
    Node& above = Build(R"(<Fill size="2" color="#FFFFFF 0.5"/>)");
    OffscreenCanvas canvas({6, 4});
    canvas.Paint();
    // The two move in opposite directions, so each frame has several changed places, some of them
    // overlapping. At {2, 1} the fill touches the right and top edges of the screen.
    for (const Vec2 at : {Vec2{1, 0}, Vec2{2, 1}, Vec2{-2, 0}, Vec2{0, 0}}) {
        above.SetPosition(at);
        below.SetX(-at.x);
        canvas.Paint();
        EXPECT_EQ(Read(canvas.Pixels()), Read(CaptureScreen())) << at.x << ' ' << at.y;
    }
    // Hiding leaves no new place to draw, so just the old one tells the painter what to repair.
    above.Hide();
    canvas.Paint();
    EXPECT_EQ(Read(canvas.Pixels()), Read(CaptureScreen()));
}

TEST_F(Drawing, WhatStaysUnderAMovingPictureIsShownAsItWouldBeDrawn)
{
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Node& below = Build(R"(<Image sprite="art/quarters" size="4"/>)");
    Node& above = Build(R"(<Fill size="2" color="#FFFFFF 0.5"/>)");
    OffscreenCanvas canvas({6, 4});
    canvas.Paint();
    // The picture below moves once while the fill goes on moving and turning, which widens what it reaches.
    const struct {
        Vec2 above;
        float degrees;
        float below;
    } frames[] = {{{1, 0}, 0, 0}, {{2, 1}, 45, 0}, {{-1, 0}, 30, 0}, {{0, 1}, 0, 1}, {{1, 1}, 45, 1}, {{2, 0}, 0, 1}};
    for (const auto& frame : frames) {
        above.SetPosition(frame.above);
        // A square with sides of 2 reaches about 2.8 across when turned by 45 degrees, so it
        // touches pixels that the upright one did not.
        above.SetRotation(frame.degrees);
        // The lower picture rests for three frames, moves in the fourth and rests again. What was
        // kept of it may be used at first, must be given up when it moves, and may then be kept
        // anew.
        below.SetX(frame.below);
        canvas.Paint();
        EXPECT_EQ(Read(canvas.Pixels()), Read(CaptureScreen())) << frame.above.x << ' ' << frame.degrees;
    }
}

TEST_F(Drawing, AScrolledListDrawnByItsChangesShowsWhatAWholeRepaintWould)
{
    Build(R"(<Image sprite="art/stripes" size="6 4"/>)");
    // Rows with clear corners, opaque runs and a translucent part, over a background that is not even.
    constexpr std::string_view kRow = R"(<Image sprite="art/quarters" size="4 2">
                                           <Fill size="2 1" at="-1 0" color="#FFFFFF 0.5"/></Image>)";
    ScrollView& list = *Build(fmt::format(R"(<ScrollView size="6 4" clip="true">
                                               <Node name="content" anchor="top wide" pivot="0.5 1" size="0 9">
                                                 <Node at="0 -1">{0}</Node><Node at="0 -4">{0}</Node>
                                                 <Node at="0 -7">{0}</Node></Node></ScrollView>)",
                                          kRow))
                            .Get<ScrollView>();
    OffscreenCanvas canvas({6, 4});
    canvas.Paint();
    // The content is 9 high in a view of 4, so 5 is the end of the list. 2.5 and 4.75 fall between
    // pixels, and the last steps go back up.
    for (const float offset : {1.0f, 2.5f, 3.0f, 4.75f, 5.0f, 2.0f, 0.0f}) {
        list.SetOffset(offset);
        Frame();
        canvas.Paint();
        EXPECT_EQ(canvas.Pixels().pixels, CaptureScreen().pixels) << offset;
    }
}

/// The card behind a row of a list, no two of its pixels alike.
Picture Card(int width, int height)
{
    // At 56 by 34 the largest values are 220 for red and 231 for green. Neither spills into the
    // next byte, so a pixel copied from the wrong place cannot go unnoticed.
    return RoundCard(width, height, 6,
                     [](int x, int y) { return static_cast<std::uint32_t>((x * 4) << 16 | (y * 7) << 8 | 0x40); });
}

TEST_F(Drawing, RowsMovedAsPixelsShowWhatAWholeRepaintWould)
{
    engine.Display().Resize({64, 80});
    assets.Write("art/card.png", EncodePng(Card(56, 34)));
    Build(R"(<Image sprite="art/stripes" size="64 80"/>)");
    // Each row holds a picture and a translucent fill; the rows are closer than the list moves at once, and a
    // translucent bar lies over the bottom of the list, as the menu's does.
    constexpr std::string_view kRow = R"(<Node name="row{0}" anchor="top" pivot="0.5 1" size="56 34" at="0 {1}">
                                           <Image sprite="art/card" size="56 34"/>
                                           <Image name="picture" sprite="art/quarters" size="8" at="-14 2"/>
                                           <Fill name="bar" size="12 5" at="10 -6" color="#FFFFFF 0.5"/></Node>)";
    std::string rows;
    // A row is 34 high and the next starts 38 further down, which leaves gaps of 4. Five such rows
    // fill the content's 190.
    for (int row = 0; row < 5; ++row)
        rows += fmt::format(kRow, row, -2 - 38 * row);
    ScrollView& list = *Build(fmt::format(R"(<ScrollView size="64 70" at="0 -5" clip="true">
                                               <Node name="content" anchor="top wide" pivot="0.5 1" size="0 190">
                                               {}</Node></ScrollView>)",
                                          rows))
                            .Get<ScrollView>();
    Build(R"(<Fill size="64 10" at="0 -35" color="#0000FF 0.5"/>)");
    const auto inRow = [&list](int row, std::string_view name) {
        return list.node.Find(fmt::format("row{}/{}", row, name));
    };
    // Rows that only move are drawn from what the painter kept of them; what changes in them meanwhile is drawn anew.
    const std::pair<float, std::function<void()>> frames[] = {
        {3.0f, [] {}},
        {7.0f, [] {}},
        {7.5f,
         [&] {
             inRow(1, "bar")->Get<Fill>()->SetColor({1, 0, 0, 0.5f});
         }},
        {12.0f, [&] { inRow(0, "picture")->Hide(); }},
        {30.0f, [&] { inRow(2, "picture")->SetOpacity(0.5f); }},
        {29.0f, [&] { inRow(0, "picture")->Show(); }},
        {75.0f,
         [&] {
             // Hidden and shown again before the frame is drawn, so the picture ends as it began.
             // The bar's new colour in between must still be seen.
             inRow(3, "picture")->Hide();
             inRow(3, "bar")->Get<Fill>()->SetColor({0, 1, 0, 1});
             inRow(3, "picture")->Show();
         }},
        {61.0f, [] {}},
        {0.0f, [] {}},
    };
    OffscreenCanvas canvas({64, 80});
    canvas.Paint();
    for (const auto& [offset, change] : frames) {
        list.SetOffset(offset);
        // The change follows the new offset without a paint in between, so a row moves and changes
        // in the same frame, and the painter must not take it for one that just moved.
        change();
        Frame();
        canvas.Paint();
        EXPECT_EQ(canvas.Pixels().pixels, CaptureScreen().pixels) << offset;
    }
}

/// Counts the times it is asked to draw, and draws more than its node holds, which a clip keeps out of sight.
class OverDrawn : public Component {
public:
    using Component::Component;

    // Raised by the Draw of the derived classes. Tests read it right before a paint and compare it
    // right after, so calls made at other times do not count.
    int draws = 0;
};

/// Fills its node within a clip that it makes itself, and a part far below, which only the clip of what holds it
/// keeps out of sight.
class ClippedFills : public OverDrawn {
public:
    using OverDrawn::OverDrawn;

    void Draw(Painter& painter, const Placement& placement) override
    {
        ++draws;
        const Rect& bounds = placement.bounds;
        // Reaches 6 beyond the node on each side, but its own clip cuts it back to the bounds. It
        // is half clear, so painting it twice over the same pixels would show.
        painter.Fill({1, 0, 0, 0.5f}, Grown(bounds), ClippedWithin(placement, bounds));
        // Lies 60 below the node and carries no clip of its own, so what is seen of it depends on
        // the clip passed in with the placement.
        painter.Fill({0, 1, 0, 1}, {bounds.min - Vec2{0, 60}, bounds.max - Vec2{0, 60}}, placement);
    }

    static Rect Grown(const Rect& rect) { return {rect.min - Vec2{6, 6}, rect.max + Vec2{6, 6}}; }
};

/// Covers its node with a picture that is larger, within a clip of its own, as an image of a flag does, under a fill
/// as clear as a region of a flag that is still to be painted.
class CoveringPicture : public OverDrawn {
public:
    using OverDrawn::OverDrawn;

    void Draw(Painter& painter, const Placement& placement) override
    {
        ++draws;
        const SpriteRef stripes = Resources::LoadSprite("art/stripes");
        // The callback holds the sprite by value, so it does not depend on this call still
        // running. The key stays the same because equal sizes give equal pixels.
        const Artwork artwork{.key = 7, .render = [stripes](int width, int height) {
                                  return Resample(*stripes->Pixels(), width, height, {});
                              }};
        // The picture is spread over the grown rectangle, but just the part within the node's
        // bounds is shown.
        painter.DrawWithin(artwork, ClippedFills::Grown(placement.bounds), placement.bounds, placement);
        // Fully clear, so it changes no pixel, yet it is a drawing step of its own on top of the
        // picture.
        painter.Fill({1, 1, 1, 0}, placement.bounds, placement);
    }
};

TEST_F(Drawing, WhatOnlyMovesOrStaysIsDrawnFromWhatWasKeptThoughAClipOfItsOwnOrTheEdgeCutsIt)
{
    ComponentTypes::Add<ClippedFills>("ClippedFills");
    ComponentTypes::Add<CoveringPicture>("CoveringPicture");
    engine.Display().Resize({64, 80});
    Build(R"(<Image sprite="art/stripes" size="64 80"/>)");
    ScrollView& list = *Build(R"(<ScrollView size="64 60" at="0 -10" clip="true">
                                   <Node name="content" anchor="top wide" pivot="0.5 1" size="0 120">
                                     <CoveringPicture name="picture" size="20 20" at="-16 44"/>
                                     <Image name="cover" sprite="art/quarters" aspect="cover" size="16 10" at="-16 24"/>
                                     <ClippedFills name="fills" size="16 12" at="14 42"/></Node></ScrollView>)")
                            .Get<ScrollView>();
    // Built after the list, so it is drawn over it.
    Node& moving = Build(R"(<Fill size="10 10" color="#FFFFFF 0.5"/>)");
    const OverDrawn& fills = *list.node.Find("content/fills")->Get<ClippedFills>();
    const OverDrawn& picture = *list.node.Find("content/picture")->Get<CoveringPicture>();
    OffscreenCanvas canvas({64, 80});
    canvas.Paint();
    // The fill moves over and beside them while they stay, and then the list moves them too: the fills that their
    // holder's clip cut can then be worked out again only by being asked for.
    const struct {
        Vec2 moving;
        float offset;
        bool areFillsDrawnAgain;
    } frames[] = {{{-16, 12}, 0, false}, {{14, 10}, 0, false}, {{0, -20}, 0, false},
                  {{14, 10}, 3, true},   {{14, 6}, 3, false},  {{-16, 8}, 5.5f, true}};
    // The offset changes in the fourth and sixth frames, from 0 to 3 and from 3 to 5.5, and these
    // are the frames in which the fills must be asked again. In the others the moving fill alone
    // changes.
    for (const auto& frame : frames) {
        moving.SetPosition(frame.moving);
        list.SetOffset(frame.offset);
        Frame();
        const int fillsBefore = fills.draws;
        const int pictureBefore = picture.draws;
        canvas.Paint();
        EXPECT_EQ(fills.draws > fillsBefore, frame.areFillsDrawnAgain) << frame.moving.x << ' ' << frame.offset;
        // The picture is not asked again even when the list moves, as its own clip moves along
        // with it.
        EXPECT_EQ(picture.draws, pictureBefore) << frame.moving.x << ' ' << frame.offset;
        EXPECT_EQ(canvas.Pixels().pixels, CaptureScreen().pixels) << frame.moving.x << ' ' << frame.offset;
    }
}

TEST_F(Drawing, WhatGoesOutOfAListsSightAndComesBackIsDrawnFromWhatWasKept)
{
    // The picture on a row scrolls out of the list's sight and back, as the parts of a row at the list's edge do.
    ComponentTypes::Add<CoveringPicture>("CoveringPicture");
    engine.Display().Resize({64, 80});
    Build(R"(<Image sprite="art/stripes" size="64 80"/>)");
    ScrollView& list = *Build(R"(<ScrollView size="64 60" clip="true">
                                   <Node name="content" anchor="top wide" pivot="0.5 1" size="0 200">
                                     <CoveringPicture name="picture" size="20 20" at="-16 60"/></Node></ScrollView>)")
                            .Get<ScrollView>();
    const OverDrawn& picture = *list.node.Find("content/picture")->Get<CoveringPicture>();
    OffscreenCanvas canvas({64, 80});
    canvas.Paint();
    // At 40 the picture lies half above the list's upper edge, and at 70 and 110 it is wholly out
    // of sight. The way back passes the same places, so it returns through the edge that cut it.
    for (const float offset : {12.0f, 40.0f, 70.0f, 110.0f, 70.0f, 40.0f, 12.0f, 0.0f}) {
        list.SetOffset(offset);
        Frame();
        const int drawsBefore = picture.draws;
        canvas.Paint();
        // Holds for the return as well: being out of sight must not make the painter forget the
        // picture.
        EXPECT_EQ(picture.draws, drawsBefore) << offset;
        EXPECT_EQ(canvas.Pixels().pixels, CaptureScreen().pixels) << offset;
    }
}

TEST_F(Drawing, WhatHoldsSomethingThatChangesIsDrawnFromWhatWasKept)
{
    ComponentTypes::Add<ClippedFills>("ClippedFills");
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Node& holder = Build(R"(<ClippedFills size="4 4"><Fill name="inner" size="2" color="#FFFFFF"/></ClippedFills>)");
    Node& inner = *holder.Find("inner");
    OffscreenCanvas canvas({6, 4});
    canvas.Paint();
    // Just the inner fill moves and it stays within its holder, so the area to repair lies on top
    // of something that has not changed itself.
    for (const Vec2 at : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, -1}}) {
        inner.SetPosition(at);
        Frame();
        const int drawsBefore = holder.Get<ClippedFills>()->draws;
        canvas.Paint();
        // The holder's half clear red has to be laid down again under the inner fill's old place,
        // but from the kept steps and not by another call of Draw.
        EXPECT_EQ(holder.Get<ClippedFills>()->draws, drawsBefore) << at.x << ' ' << at.y;
        EXPECT_EQ(Read(canvas.Pixels()), Read(CaptureScreen())) << at.x << ' ' << at.y;
    }
}

TEST_F(Drawing, AGroupTurnedAsOnePictureShowsWhatItsTurnedPartsWould)
{
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Node& group = Build(R"(<DrawnAsOne size="4"><Image sprite="art/quarters" size="4"/>
                               <Fill size="1" at="0.5 0.5" color="#FFFFFF"/></DrawnAsOne>)");
    const float turns[] = {90, 180, 270, 0, 90};
    // Drawn a frame apart, a group counts as at rest, and its parts are drawn one by one.
    std::vector<Rows> parts;
    // These rows are the reference: the same turns, with the image and the fill drawn separately.
    for (const float degrees : turns) {
        group.SetRotation(degrees);
        Frame();
        Frame();
        parts.push_back(Read(CaptureScreen()));
    }
    OffscreenCanvas canvas({6, 4});
    std::size_t bytesOnceTurning = 0;
    for (std::size_t index = 0; index < std::size(turns); ++index) {
        // Each turn now follows the last one by a single frame, so the group counts as turning and
        // is drawn as one picture. Quarter turns of a square land on whole pixels, so both ways
        // must agree.
        group.SetRotation(turns[index]);
        Frame();
        canvas.Paint();
        EXPECT_EQ(Read(canvas.Pixels()), parts[index]) << turns[index];
        // The picture of the group may still be made during the first two turns. After that, 270,
        // 0 and the second 90 must do with what is there.
        if (index == 1)
            bytesOnceTurning = canvas.UsedPainter().TextureBytes();
    }
    EXPECT_EQ(canvas.UsedPainter().TextureBytes(), bytesOnceTurning);
}

TEST_F(Drawing, AGroupIsMadeAsOnePictureOnAnotherThreadBeforeItTurns)
{
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Node& group = Build(R"(<DrawnAsOne size="4"><Image sprite="art/quarters" size="4"/></DrawnAsOne>)");
    OffscreenCanvas canvas({6, 4});
    canvas.PrepareElsewhere();
    // Repeats frame and paint until the work handed to the other thread has arrived, the group's
    // picture included.
    FrameUntilSharp(canvas, [&] {
        Frame();
        canvas.Paint();
    });
    const std::size_t bytesAtRest = canvas.UsedPainter().TextureBytes();
    for (const float degrees : {90.0f, 180.0f}) {
        group.SetRotation(degrees);
        Frame();
        canvas.Paint();
    }
    // Equal bytes mean that the group's picture was there before the first turn, so starting to
    // turn costs no new texture.
    EXPECT_EQ(canvas.UsedPainter().TextureBytes(), bytesAtRest);
    // After half a turn the clear quarter lies at the upper left, where the blue behind shows
    // through, so the upper two rows are blue from edge to edge.
    EXPECT_EQ(Read(canvas.Pixels()), Rows({"BBBBBB", "BBBBBB", "BGGRRB", "BGGRRB"}));
}

TEST_F(Drawing, AGroupFadingInIsMadeAsOnePictureOnlyOnce)
{
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Node& group = Build(R"(<DrawnAsOne size="4"><Image sprite="art/quarters" size="4"/></DrawnAsOne>)");
    OffscreenCanvas canvas({6, 4});
    std::vector<std::size_t> bytes;
    for (const float opacity : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
        group.SetOpacity(opacity);
        canvas.Paint();
        bytes.push_back(canvas.UsedPainter().TextureBytes());
    }
    // Compared with the second paint, so the picture may be made during the first two. Neither the
    // rest of the fade nor its end at full opacity may add another.
    EXPECT_EQ(bytes.back(), bytes[1]);
}

TEST_F(Drawing, PicturesMadeOnAnotherThreadArriveAsTheyWouldHaveBeenDrawn)
{
    OffscreenCanvas canvas({6, 4});
    canvas.PrepareElsewhere();
    canvas.Paint();
    Build(R"(<Fill size="6 4" color="#0000FF"/>)");
    Build(R"(<Image sprite="art/quarters" size="4"/>)");
    // Halved, the frame is 2.5 by 2, so a size that is not whole goes through the other thread as
    // well.
    Build(R"(<Image sprite="art/frame" size="5 4" at="-0.5 0" scale="0.5"/>)");
    FrameUntilSharp(canvas, [&canvas] { canvas.Paint(); });
    EXPECT_EQ(Read(canvas.Pixels()), Read(CaptureScreen()));
}

TEST_F(Drawing, APictureIsDecodedOnceForEveryThread)
{
    const Sprite quarters("art/quarters", {});
    // PixelsAnywhere is called here and just the function it returns runs on the other thread;
    // get() waits for its result.
    const SharedPicture decodedElsewhere = std::async(std::launch::async, quarters.PixelsAnywhere()).get();
    EXPECT_EQ(quarters.Pixels(), decodedElsewhere);
    // A second sprite of the same name must hand out the very same decoded picture, not an equal
    // one.
    EXPECT_EQ(Sprite("art/quarters", {}).PixelsAnywhere()(), decodedElsewhere);
}

TEST_F(Drawing, TextureMemoryStopsGrowingHoweverManyPicturesAreShown)
{
    Image& image = *Build(R"(<Image size="6 4"/>)").Get<Image>();
    OffscreenCanvas canvas({6, 4});
    const auto bytesAfterShowingMany = [&] {
        for (int count = 0; count < 50; ++count) {
            // Each round makes a new sprite of one pixel, and nothing shows the one before it any
            // longer, so its texture can be let go.
            image.SetSprite(Sprite::FromPicture(Drawn({count % 2 == 0 ? "R" : "G"})));
            canvas.Paint();
        }
        return canvas.UsedPainter().TextureBytes();
    };
    const std::size_t bytes = bytesAfterShowingMany();
    // The first fifty may fill up what the painter keeps. A second fifty must end at the same
    // total, or memory would grow with each picture shown.
    EXPECT_EQ(bytesAfterShowingMany(), bytes);
    EXPECT_EQ(Read(canvas.Pixels()), Rows(4, "GGGGGG"));
}

TEST(Pictures, ShrinkingKeepsTheColourOfAnEdge)
{
    // Two white pixels and two clear black ones become one that is half opaque and still fully
    // white. An average that ignored opacity would darken it to grey and leave dark rims around
    // shrunken pictures.
    EXPECT_THAT(Resample(Drawn({"W ", "W "}), 1, 1).pixels, testing::ElementsAre(0x80FFFFFF));
}

TEST(Pixels, ColoursAndEdgesRoundTheSameNearEveryStep)
{
    // Each float a few steps either side of where a colour's byte, or an edge's pixel, changes.
    const auto around = [](float middle, const auto& check) {
        for (const float towards : {-INFINITY, INFINITY})
            for (float value = middle, steps = 0; steps < 64; value = std::nextafter(value, towards), ++steps)
                check(value);
    };
    const auto isRoundedAsEver = [](float channel) {
        // The reference for colours: limited to 0 to 1, multiplied by 255 and rounded to the
        // nearest byte.
        const long ever = std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
        return ToSdl({channel, channel, channel, channel}).a == ever;
    };
    const auto isPlacedAsEver = [](float position) {
        // The reference for edges: with 0.51 added before rounding down, 2.48 belongs to pixel 2
        // and 2.5 to pixel 3.
        return Nearest(position) == static_cast<int>(std::floor(position + 0.51f));
    };
    // Mismatches are counted and checked once at the end, as the edges alone make over a million
    // comparisons.
    int wrong = 0;
    // The byte changes halfway between two levels, at (level + 0.5) / 255. For level 255 that lies
    // above 1, which tests the upper limit too.
    for (int level = 0; level <= 255; ++level)
        around((static_cast<float>(level) + 0.5f) / 255, [&](float channel) { wrong += !isRoundedAsEver(channel); });
    // Values at and beyond both ends of the range, and 1e-40, which is too small for a normal
    // float.
    for (const float outside : {-1.0f, 0.0f, 1e-40f, 1.0f, 2.0f})
        around(outside, [&](float channel) { wrong += !isRoundedAsEver(channel); });
    for (int pixel = -4096; pixel <= 4096; ++pixel)
        around(static_cast<float>(pixel) - 0.51f, [&](float position) { wrong += !isPlacedAsEver(position); });
    EXPECT_EQ(wrong, 0);
}

TEST(Pictures, SurviveEncodingAndRefuseWhatIsNoPicture)
{
    const std::string png = EncodePng(Drawn({"R ", "GB"}));
    EXPECT_EQ(Read(DecodePicture(png).value()), (Rows{"R ", "GB"}));
    // JPEG loses detail and has no opacity, so this picture has a single colour and is compared by
    // its letters.
    EXPECT_EQ(Read(DecodePicture(EncodeJpeg(Drawn({"RR", "RR"}), 75)).value()), (Rows{"RR", "RR"}));

    // The game's own pictures are read without SDL, to the same pixels, the colour of clear ones too.
    const Picture shaded{3, 1, {0x00123456, 0x80FF2040, 0xFF0080FF}};
    // Compared as exact pixels, since reading them as letters would not show whether the colour of
    // the clear pixel survived.
    EXPECT_EQ(DecodePlainPng(EncodePng(shaded)).value().pixels, shaded.pixels);

    // No data, text that is no picture and a PNG cut in half must each give an empty result that
    // the caller can test for.
    EXPECT_FALSE(DecodePicture(""));
    EXPECT_FALSE(DecodePicture("<html>Not found</html>"));
    EXPECT_FALSE(DecodePicture(png.substr(0, png.size() / 2)));
}

} // namespace
} // namespace pennaro
