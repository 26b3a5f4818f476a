/*
 * Fills the board with rivals, opens it and checks what its rows, pin and jump buttons show.
 * Rivals are posted, and the answers altered, before the board is opened, because opening fetches
 * the list. The list reuses its row views while it scrolls, so the helpers address a view by index
 * and look it up anew at each call.
 */
#include "meta/leaderboard/leader_board_scroll.h"
#include "support/rivals.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

class LeaderBoardList : public testing::Test {
protected:
    void OpenWith(int stars)
    {
        player.Launch(Ranked("ROBIN", stars));
        OpenLeaderBoard(player);
    }

    RecyclingList& List() const { return *player.Find("board/list").Get<RecyclingList>(); }
    Node& Part(int row, std::string_view name) const { return *List().Cells().at(std::size_t(row))->Find(name); }

    // A hidden image reads as an empty path, even if it still has a sprite.
    static std::string Picture(const Node& image)
    {
        return image.IsShown() ? image.Get<Image>()->CurrentSprite()->ResourcePath() : "";
    }

    void ScrollBy(int rows)
    {
        // One row and one frame at a time, so the list gets to update its views at each step.
        for (int row = 0; row < std::abs(rows); ++row) {
            List().SetOffset(List().Offset() + (rows < 0 ? -1.0f : 1.0f) * List().RowHeight());
            player.Frame();
        }
    }

    void Jump(std::string_view button)
    {
        // The jump buttons can be tapped only for a while after a drag.
        player.Drag({0, -300}, {0, 60});
        player.Tap(button);
        player.Wait(0.2s);
    }

    Player player;
};

TEST_F(LeaderBoardList, PlacesShowAsMedalsNumbersOrDashes)
{
    PostCrowd(*player.studio, 20);
    OpenWith(1);
    EXPECT_EQ(Picture(Part(0, "medal")), "art/medal_gold");
    EXPECT_EQ(Picture(Part(2, "medal")), "art/medal_bronze");
    EXPECT_EQ(Picture(Part(3, "medal")), "");
    EXPECT_EQ(player.Reads("pinned/place"), "21");

    auto& pinned = *player.Find("pinned/ownRow").Get<LeaderBoardCell>();
    // Indices start at 0, so 19998 is place 19999, the last one shown as a number. Adding one to
    // INT_MAX would overflow.
    for (const auto& [index, place] : {std::pair(-1, "---"), {19998, "19999"}, {19999, "---"}, {INT_MAX, "---"}}) {
        pinned.ConfigureCell({}, index);
        EXPECT_EQ(player.Reads("pinned/place"), place);
    }
}

TEST_F(LeaderBoardList, TheOwnRowIsPinnedUntilItIsScrolledTo)
{
    PostCrowd(*player.studio, 40);
    OpenWith(933);
    EXPECT_EQ(player.Reads("pinned/place"), "15");

    ScrollBy(10);
    // The own row, place 15, is now in view, so the pin goes and the button moves from 288 to 64.
    EXPECT_FALSE(player.Sees("pinned"));
    EXPECT_EQ(player.Find("toBottom").Position().y, 64);

    ScrollBy(-10);
    EXPECT_TRUE(player.Sees("pinned"));
    EXPECT_EQ(player.Find("toBottom").Position().y, 288);
    // One of these views has been the player's.
    for (int row = 0; row < 6; ++row) {
        EXPECT_FALSE(Part(row, "userStrip").IsShown());
        EXPECT_FALSE(Player::CanTap(Part(row, "card")));
    }
}

TEST_F(LeaderBoardList, ThePinFollowsAJumpOverTheOwnRow)
{
    PostCrowd(*player.studio, 40);
    OpenWith(933);

    Jump("toBottom");
    EXPECT_FALSE(player.Sees("pinned"));
    Jump("toTop");
    EXPECT_TRUE(player.Sees("pinned"));
}

TEST_F(LeaderBoardList, JumpButtonsWorkForAWhileAfterADrag)
{
    PostCrowd(*player.studio, 40);
    OpenWith(1);
    EXPECT_FALSE(player.CanTap("toBottom"));

    Jump("toBottom");
    EXPECT_EQ(ListedNames(player).back(), "ROBIN");
    EXPECT_FALSE(player.Sees("pinned"));
    Jump("toTop");
    EXPECT_EQ(List().Offset(), 0);

    // The button is still opaque after the first 1.5 seconds and out of use after the second.
    player.Wait(1.5s);
    EXPECT_EQ(player.Find("toTop").Opacity(), 1);
    player.Wait(1.5s);
    EXPECT_FALSE(player.CanTap("toTop"));
}

TEST_F(LeaderBoardList, TheShineTravelsFurtherOverALongerName)
{
    Post(*player.studio, {.name = "FIFTEEN LETTERS", .stars = 50, .userId = "1"});
    Post(*player.studio, {.name = "PLAIN", .stars = 30});
    OpenWith(40);

    // Holds two separate maxima: x for the row in first place, y for the one in second.
    Vec2 furthest;
    for (int frame = 0; frame < 70; ++frame) {
        player.Frame();
        furthest = {std::max(furthest.x, Part(0, "shine").Position().x),
                    std::max(furthest.y, Part(1, "shine").Position().x)};
    }
    EXPECT_NEAR(furthest.x, 475, 1);
    EXPECT_NEAR(furthest.y, 300, 1);
    EXPECT_FALSE(Part(2, "shine").IsShown());
}

TEST_F(LeaderBoardList, OnlyATwoLetterCountryBecomesAFlag)
{
    Post(*player.studio, {.name = "A", .stars = 9, .country = "XX"});
    Post(*player.studio, {.name = "B", .stars = 8, .country = "QQ"});
    // Alters the answer rather than the post, so the list receives a country that is no two-letter
    // code.
    AlterListedRows(player, [](nlohmann::json& row) {
        if (row["country"] == "XX")
            row["country"] = "../art/coin";
    });
    OpenWith(1);

    EXPECT_EQ(Picture(Part(0, "flag")), "");
    EXPECT_EQ(Picture(Part(1, "flag")), "");
    EXPECT_EQ(Picture(Part(2, "flag")), "flags/US");
    EXPECT_EQ(player.platform.analytics.Count("missing_flag"), 1);
}

TEST_F(LeaderBoardList, AnOddNameIsOnePlainLineInsideItsBox)
{
    Post(*player.studio, {.name = "ODD", .stars = 9, .userId = "odd"});
    AlterListedRows(player, [](nlohmann::json& row) {
        // The metadata is itself JSON kept as a string, hence the inner dump.
        if (row["userId"] == "odd")
            row["metadata"] = nlohmann::json{{"user_name", "<b>\n\u202E{0}" + std::string(600, 'W')}}.dump();
    });
    OpenWith(1);

    const Text& name = *Part(0, "name").Get<Text>();
    // The line break and the direction mark U+202E are gone, the tag and {0} stay as plain
    // characters, and the rest is cut to 6 + 13 characters and an ellipsis, 20 in all.
    EXPECT_EQ(name.Content(), "<b>{0}" + std::string(13, 'W') + "…");
    EXPECT_LE(name.Layout().size.x, Part(0, "nameBox").Size().x);
}

} // namespace
} // namespace pennaro
