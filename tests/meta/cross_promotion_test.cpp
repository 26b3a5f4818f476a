/*
 * Opens the store with a made-up list of other games and follows a game from offer through
 * installation to its single payment. The list goes into the content settings before the launch;
 * installing only changes the simulated device, and the row shows it after the player has been
 * away and come back. The last test calls the reader of the setting directly, without a player.
 */
#include "data/game_data.h"
#include "engine/scene/node.h"
#include "meta/store/promoted_games.h"
#include "support/player.h"
#include "support/promoted_games.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;

class OtherGames : public testing::Test {
protected:
    void Open(const std::vector<Json>& games)
    {
        player.content.Set("ourGames", OurGamesSetting(games));
        player.Launch([](GameData& record, LevelsDataBase&) { record.coins = 0; });
        player.Tap("topBar/coins");
        player.Wait(0.5s);
    }

    void Reopen()
    {
        player.Tap("closeStore");
        player.Tap("topBar/coins");
        player.Wait(0.5s);
    }

    void Install(const std::string& name) { player.platform.device.installedApps.insert("com.pennaro." + name); }

    // Reads the visible rows in the order of the children and leaves out the title, which is a
    // child of the same node.
    std::vector<std::string> Offered() const
    {
        std::vector<std::string> names;
        for (const Node* row : player.Find("ourGames").ActiveChildren())
            if (row->Name() != "ourGamesTitle")
                names.push_back(player.Reads(row->Name() + "/gameName"));
        return names;
    }

    Player player;
};

TEST_F(OtherGames, TheFirstTwoThatMayPayAreOffered)
{
    // Lower numbers come first, wherever they stand in the list. dorela (3) is installed and
    // fimaro (4) inactive; belomi (5) and cavuno (6) fill the two places, so gulevi (7) is left
    // out.
    Json inactive = PromotedGameSetting("fimaro", 4);
    inactive["is_active"] = "False";
    Install("dorela");
    Open({PromotedGameSetting("gulevi", 7), PromotedGameSetting("cavuno", 6), PromotedGameSetting("raduvu", 1),
          PromotedGameSetting("stranger", 2), PromotedGameSetting("dorela", 3), inactive,
          PromotedGameSetting("belomi", 5)});

    EXPECT_THAT(Offered(), ElementsAre("belomi", "cavuno"));
}

TEST_F(OtherGames, AnInstalledGamePaysOnceAndMakesRoomForTheNext)
{
    Open({PromotedGameSetting("belomi", 1), PromotedGameSetting("cavuno", 2), PromotedGameSetting("dorela", 3)});
    player.Tap("ourGame1/button");
    EXPECT_THAT(player.platform.device.openedUrls, ElementsAre("https://store.pennaro.example/belomi"));
    Install("belomi");
    player.StayAway(60s);
    EXPECT_EQ(player.Reads("ourGame1/label"), "COLLECT");

    player.Tap("ourGame1");
    // A second tap on the spot while the row is going must not pay again: the sum stays at 100.
    player.TapAt(player.Find("ourGame1").CanvasPosition());
    player.Wait(1s);
    EXPECT_EQ(GameData::Instance().coins, 100);
    // The freed place is filled only when the store is opened again.
    EXPECT_THAT(Offered(), ElementsAre("cavuno"));

    Reopen();
    EXPECT_THAT(Offered(), ElementsAre("cavuno", "dorela"));
}

TEST_F(OtherGames, ClosingTheStoreDuringACollapseLeavesTheRowWhole)
{
    Open({PromotedGameSetting("belomi", 1)});
    const Node& row = player.Find("ourGame1");
    // A copy, taken before the collapse; row itself is a reference and shows the changing size.
    const Vec2 size = row.Size();
    Install("belomi");
    player.StayAway(60s);
    player.Tap("ourGame1");
    player.Wait(0.5s);
    ASSERT_LT(row.Size().y, size.y);

    Reopen();
    EXPECT_EQ(row.Opacity(), 1);
    EXPECT_EQ(row.Size(), size);
    EXPECT_FALSE(player.Sees("ourGamesTitle"));
}

TEST_F(OtherGames, OnlyAnIconWithAPlainNameIsFetched)
{
    Json escaping = PromotedGameSetting("cavuno", 2);
    // A name with a path in it is not plain, so only the icon of belomi is requested.
    escaping["icons"]["en"] = "../game_data.json";
    Open({PromotedGameSetting("belomi", 1), escaping});

    const auto requests = player.platform.http.RequestsTo("icons.example");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "https://icons.example/belomi.png");
}

TEST(PromotedGames, NumbersMayBeTextAndNonsenseIsLeftOut)
{
    std::vector<Json> games{5, nullptr, Json::array(), PromotedGameSetting("belomi", 1)};
    games.back()["coins"] = "250";
    // Each fault is merged into an otherwise usable entry, so that it alone can be the cause of
    // the entry being dropped. Merging a null removes the key, and 99999999999 does not fit a
    // 32-bit int.
    for (const auto* fault : {R"({"order_android": null})", R"({"coins": "many"})", R"({"coins": -5})",
                              R"({"id": 99999999999})", R"({"app_names": 3})", R"({"icons": {"en": []}})"})
        games.emplace_back(PromotedGameSetting("cavuno", 2)).merge_patch(Json::parse(fault));

    const auto read = ReadPromotedGames(LooseMap(Json::parse(OurGamesSetting(games)))).value();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].coins, 250);

    // A setting without a usable is_active or list of games gives no value.
    for (const auto* off : {"{}", R"({"is_active": [], "games": []})", R"({"is_active": true, "games": 7})"})
        EXPECT_FALSE(ReadPromotedGames(LooseMap(Json::parse(off)))) << off;
}

} // namespace
} // namespace pennaro
