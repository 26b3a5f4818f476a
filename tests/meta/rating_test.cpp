/*
 * Rates the app through the strip of stars on the menu and through the dialog, and checks where a
 * rating leads. Four stars or more ask for the store's review, or open the listing when no review
 * is to be had; three stars only mark the player as having rated. Launch comes first in each test,
 * except for platform settings that must already hold when the app starts.
 */
#include "data/game_data.h"
#include "shell/dialogs/pop_up_manager.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;

class Rating : public testing::Test {
protected:
    void Launch()
    {
        player.Launch([](GameData& record, LevelsDataBase& database) {
            // Not yet rated and three questions solved: in this state the tests find the strip on
            // the menu.
            record.isRateUs = false;
            database.questionSolved = 3;
        });
    }

    Player player;
};

constexpr std::string_view kListing = "https://store.pennaro.example/apps/com.pennaro.raduvu";

TEST_F(Rating, TheDialogWaitsForAStarAndHoldsItsExitsBack)
{
    Launch();
    PopUpManager::Instance->OpenRateUs(2.5f);
    // The exits are held back for 2.5 s, so they are missing at 2.3 s and present at 2.7 s.
    player.Wait(2.3s);
    EXPECT_FALSE(player.CanTap("rateUs/submit") || player.Sees("rateUs/close") || player.Sees("noThanks"));
    player.Wait(0.4s);
    EXPECT_TRUE(player.Sees("rateUs/close") && player.Sees("noThanks"));

    player.Tap("rateUs/star2");
    // The later star replaces the earlier one. Had the 2 counted, no review would be launched.
    player.Tap("rateUs/star4");
    player.Tap("rateUs/submit");
    player.Wait(1s);

    EXPECT_TRUE(GameData::Instance().isRateUs);
    EXPECT_EQ(player.platform.review.launched.size(), 1u);
    EXPECT_TRUE(player.platform.device.openedUrls.empty());
    EXPECT_FALSE(player.Sees("rateUs"));
}

TEST_F(Rating, ALowRatingOnTheStripCountsOnlyOnceItIsSubmitted)
{
    Launch();
    // A low star on the strip only opens the dialog; the record changes on submit.
    player.Tap("star3");
    player.Wait(0.5s);
    EXPECT_FALSE(GameData::Instance().isRateUs);

    player.Tap("rateUs/star3");
    player.Tap("rateUs/submit");
    player.Wait(0.5s);

    EXPECT_TRUE(GameData::Instance().isRateUs);
    EXPECT_EQ(player.platform.review.requests, 0);
    EXPECT_FALSE(player.Sees("ratingStars"));
}

TEST_F(Rating, WithoutAReviewTheStripOpensTheListingAndGoes)
{
    player.platform.review.flow.reset();
    player.platform.device.info.systemLanguage = "he";
    Launch();
    // Hebrew mirrors the strip, so the fifth star stands to the left of the first.
    EXPECT_LT(player.Find("star5").Position().x, player.Find("star1").Position().x);

    player.Tap("star5");
    player.Wait(0.5s);

    EXPECT_THAT(player.platform.device.openedUrls, ElementsAre(kListing));
    EXPECT_FALSE(player.Sees("loadingHelper") || player.Sees("ratingStars"));
}

TEST_F(Rating, WithoutAReviewTheDialogOpensTheListingAndCloses)
{
    player.platform.review.flow.reset();
    Launch();
    PopUpManager::Instance->OpenRateUs(0);
    player.Wait(0.5s);

    player.Tap("rateUs/star5");
    player.Tap("rateUs/submit");
    player.Wait(1s);

    EXPECT_THAT(player.platform.device.openedUrls, ElementsAre(kListing));
    EXPECT_FALSE(player.Sees("rateUs"));
}

} // namespace
} // namespace pennaro
