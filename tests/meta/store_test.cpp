/*
 * Opens the store from the coin bar and earns coins there by watching videos, visiting pages and
 * sharing. The tests compare balances before and after, and check that one-time rewards stay
 * one-time while videos keep paying. Where the ladder is involved, they also check that a video
 * watched in the store moves the count on the menu.
 */
#include "data/game_data.h"
#include "engine/scene/node.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;

class Store : public testing::Test {
protected:
    void Open()
    {
        // Starting from nothing makes the balance equal to what the store has paid.
        player.Launch([](GameData& record, LevelsDataBase&) { record.coins = 0; });
        player.Tap("topBar/coins");
        player.Wait(0.5s);
    }

    Player player;
};

TEST_F(Store, RowsFollowTheVideoInTheirOrderAndTheBackKeyCloses)
{
    // The order here differs from the expected one, because the store has its own. The key other
    // gets no row, and instagram, which is left out, gets none either.
    player.content.Set("socialLinks", R"({"youtube": "", "other": "", "tiktok": "", "whatsapp": "", "facebook": ""})");
    Open();

    std::vector<std::string> rows;
    for (const Node* row : player.Find("freeCoins").ActiveChildren())
        rows.push_back(row->Name());
    EXPECT_THAT(rows, ElementsAre("", "watchVideo", "whatsapp", "facebook", "youtube", "tiktok"));
    EXPECT_FALSE(player.Sees("ourGamesTitle"));

    player.Press(Key::back);
    EXPECT_FALSE(player.Sees("storeScreen"));
}

TEST_F(Store, EveryVideoPaysAndRestsTheRowForASecond)
{
    Open();
    // The row and the button on it both start a video, and tapping either one blocks both. Two
    // videos at 50 coins give the 100 below.
    for (const auto* target : {"watchVideo", "watchVideo/button"}) {
        player.Tap(target);
        EXPECT_FALSE(player.CanTap("watchVideo") || player.CanTap("watchVideo/button"));
        player.Wait(4s);
    }

    EXPECT_EQ(player.Reads("storeScreen/coins/amount"), "100");
    EXPECT_EQ(GameData::Instance().watchVideoAmount, 2);
}

TEST_F(Store, AVideoCountsOnTodaysLadderAndEveryBarShowsItAtOnce)
{
    player.Launch([this](GameData& record, LevelsDataBase&) {
        record.watchVideoAmount = 5;
        // Gives a day other than today within 1 to 365: day 10 becomes 11, and 365 becomes 1. If
        // the five videos still counted, the label would read 2/5.
        record.watchVideoLastConnectDay = player.platform.clock.now.DayOfYear() % 365 + 1;
    });
    EXPECT_EQ(player.Reads("videoButton/videoText"), "0/3") << "yesterday's videos";
    player.Tap("topBar/coins");
    player.Wait(0.5s);
    player.Tap("watchVideo");
    player.Wait(4s);
    EXPECT_EQ(player.Reads("videoButton/videoText"), "1/3");

    // The new count and its day must both have been stored, or the label would fall back to 0/3.
    player.Relaunch();
    EXPECT_EQ(player.Reads("videoButton/videoText"), "1/3");
    player.Tap("videoButton");
    player.Wait(0.4s);
    EXPECT_EQ(player.Reads("watchVideo/videoText"), "1/3");
}

TEST_F(Store, APagePaysOnceOnTheReturnFromIt)
{
    Open();
    // An absence without a visit to a page pays nothing.
    player.StayAway(5s);
    EXPECT_EQ(GameData::Instance().coins, 0);

    // The second visit opens the page again but adds neither coins nor a second click event.
    for (int visit = 0; visit < 2; ++visit) {
        player.Tap("instagram");
        player.StayAway(5s);
    }

    EXPECT_EQ(GameData::Instance().coins, 100);
    EXPECT_EQ(player.platform.device.openedUrls.size(), 2u);
    EXPECT_EQ(player.platform.analytics.Count("click_instagram"), 1);
    EXPECT_FALSE(player.Sees("instagram/reward"));
    EXPECT_TRUE(player.Sees("facebook/reward"));
}

TEST_F(Store, OnlyTheFirstCompletedSharePays)
{
    Open();
    using enum ShareResult;
    // The numbers are balances, not payments. A cancelled share leaves 0 and does not use up the
    // reward, the first completed one brings 200, and the next adds nothing.
    for (const auto& [result, coins] : {std::pair{notShared, 0}, {shared, 200}, {shared, 200}}) {
        player.platform.share.result = result;
        player.Tap("whatsapp");
        player.Wait(0.5s);
        EXPECT_EQ(GameData::Instance().coins, coins);
    }
    EXPECT_TRUE(player.platform.share.shared.back().picture);
}

} // namespace
} // namespace pennaro
