/*
 * Walks through the leader board twice: as a newcomer who must first choose a name, and as a
 * ranked player in a crowd, who then loses the connection.
 */
#include "support/rivals.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, LeaderBoardFirstVisit)
{
    player.Launch();
    Look("leaderboard_invitation");
    OpenLeaderBoard(player);
    // The caret blinks: this is a moment at which it shows.
    Look("leaderboard_name", 1s);
    // No name has been entered yet, so this is refused; the random name below lets the second tap
    // through.
    player.Tap("userName/ok");
    Look("leaderboard_name_refused");
    player.Tap("random");
    Look("leaderboard_name_random");
    player.Tap("userName/ok");
    // A short settling catches the waiting state before AwaitLeaderBoard plays on past it.
    Look("leaderboard_waiting", 0.4s);
    AwaitLeaderBoard(player);
    Look("leaderboard_alone");
    player.Tap("back");
    Look("leaderboard_card");
}

TEST_F(Tour, LeaderBoardAmongOthers)
{
    PostCrowd(*player.studio, 40);
    Post(*player.studio, {.name = std::string(300, 'W'), .stars = 992, .country = "WW", .userId = "long"});
    Post(*player.studio, {.name = "سلام 7", .stars = 983, .country = "EG"});
    player.Launch(Ranked("ROBIN", 912));
    OpenLeaderBoard(player);
    Look("leaderboard_world");
    player.Drag({0, -600}, {0, 400});
    Look("leaderboard_scrolled", 1.5s);
    player.Tap("local");
    AwaitLeaderBoard(player);
    Look("leaderboard_local");

    // The connection goes after the local board has loaded, so the next tab is the one that meets
    // the failure.
    player.platform.http.offline = true;
    player.Tap("allTime");
    AwaitLeaderBoard(player);
    Look("leaderboard_offline");
}

} // namespace
} // namespace pennaro
