/*
 * Checks which player names are accepted, and walks through the dialog that asks for one on the
 * first visit to the leaderboard or on a tap on the player's own row. An accepted name goes into
 * the record and is posted, after which the list shows it; until then nothing may reach the
 * server.
 */
#include "data/game_data.h"
#include "engine/widgets/text_input.h"
#include "meta/leaderboard/user_name_rules.h"
#include "shell/menu/main_menu_controller.h"
#include "support/rivals.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;

TEST(UserNameRules, ANameHasTwoCharactersAndNoBannedWord)
{
    // Length is counted in characters: ÉÑ is two, though it takes four bytes.
    for (const char* name : {" AB ", "A B", "ÉÑ", "CLASSIC"})
        EXPECT_TRUE(UserNameRules::IsAcceptable(name)) << name;
    // Outer spaces do not count, so " A " is one character long. A banned word is found in any
    // case and inside a longer word.
    for (const char* name : {"", "   ", " A ", "É", "bullSHITter"})
        EXPECT_FALSE(UserNameRules::IsAcceptable(name)) << name;
}

class NameDialog : public testing::Test {
protected:
    std::string Typed() const { return player.Find("userName/input").Get<TextInput>()->Content(); }

    Player player;
};

TEST_F(NameDialog, NothingIsPostedUntilANameIsAccepted)
{
    player.Launch();
    OpenLeaderBoard(player);
    // The hyphen is dropped while typing. That leaves one letter besides the space, which is too
    // short.
    player.Write(" j-");
    player.Tap("userName/ok");
    EXPECT_TRUE(player.Sees("userName/refused"));
    EXPECT_EQ(player.Heard("error"), 1);

    player.Tap("userName/input");
    player.Press(Key::end);
    player.Write("o-ãoЖ ");
    // The hyphen and the Cyrillic letter are gone, the accented one stays and the j has become a
    // capital. The outer spaces are kept, here and in the stored name.
    EXPECT_EQ(Typed(), " João ");
    EXPECT_FALSE(player.Sees("userName/refused"));
    player.Wait(2s);
    for (const HttpRequest& request : player.platform.http.requests)
        EXPECT_THAT(request.body, testing::Not(testing::HasSubstr("updateLeaderboardQuiz")));

    player.Tap("userName/ok");
    AwaitLeaderBoard(player);
    // Upper case must reach accented letters too, so ã becomes Ã.
    EXPECT_EQ(GameData::Instance().userName, " JOÃO ");
    EXPECT_THAT(ListedNames(player), ElementsAre(" JOÃO "));
    EXPECT_EQ(player.platform.analytics.Count("leader_board_open"), 1);
    EXPECT_EQ(player.platform.analytics.ParametersOf("leader_board_open").size(), 2u) << "language and database";

    player.Tap("back");
    player.WaitFor("leaderBoardMenu");
    EXPECT_EQ(player.Reads("leaderBoardMenu/label"), "LEADERBOARD");
}

TEST_F(NameDialog, DecliningAtTheFirstVisitLeavesTheScreen)
{
    player.Launch();
    OpenLeaderBoard(player);
    // On the first visit a tap beside the dialog does not dismiss it, and the close button is
    // still there to be used. When renaming, the same tap closes it.
    player.TapAt({0, -900});
    player.Tap("userName/close");
    player.Wait(0.5s);

    EXPECT_TRUE(MainMenuController::instance->IsScreenShown(Screens::levels));
    EXPECT_EQ(player.Reads("leaderBoardMenu/label"), "ENTER");
}

TEST_F(NameDialog, TheOwnRowRenames)
{
    player.Launch(Ranked("ROBIN", 5));
    OpenLeaderBoard(player);
    player.Tap("board/list/card");
    player.Wait(0.5s);
    EXPECT_EQ(Typed(), "ROBIN");
    player.TapAt({0, -900});
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("userName"));

    player.Tap("board/list/card");
    player.Tap("userName/random");
    player.Wait(0.5s);
    // Read before the dialog goes. A proposed name is stored in lower case as it stands, unlike
    // one typed by hand.
    const std::string proposed = Typed();
    player.Tap("userName/ok");
    AwaitLeaderBoard(player);

    EXPECT_THAT(proposed, testing::MatchesRegex("[a-z]+_[a-z]+[0-9]{3}"));
    EXPECT_THAT(ListedNames(player), ElementsAre(proposed));
    // Renaming is not a first entry, so the event is not sent.
    EXPECT_EQ(player.platform.analytics.Count("leader_board_open"), 0);
}

} // namespace
} // namespace pennaro
