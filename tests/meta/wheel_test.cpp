/*
 * Spins the prize wheel and compares what is paid with the piece that comes to rest under the
 * pointer. A turn takes five seconds, but its prize must survive leaving the screen, quitting or
 * being killed in the middle, and must still be paid only once. The remaining tests follow the
 * four-hour countdown to the next spin and the badge that announces it.
 */
#include "data/content_queries.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "meta/wheel/piece_object.h"
#include "meta/wheel/wheel_turn.h"
#include "support/blank_painter.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <set>

namespace pennaro {
namespace {

class Wheel : public testing::Test {
protected:
    void Open()
    {
        player.Launch();
        player.Tap("wheelButton");
        player.Wait(0.4s);
    }

    void Spin()
    {
        player.Tap("spinButton");
        // Slightly longer than the five seconds of a turn, so the wheel is at rest afterwards.
        player.Wait(5.2s);
    }

    const PieceFeatures& PieceUnderPointer() const
    {
        // The pointer is at the top, so the piece in question is the one whose icon is highest on
        // the canvas after the rotation.
        const auto height = [](Node* piece) { return piece->Find("icon")->CanvasPosition().y; };
        return std::ranges::max(player.Find("wheelParent").Children(), {}, height)->Get<PieceObject>()->Features();
    }

    static int CoinsOf(const PieceFeatures& piece)
    {
        return piece.rewardCategory == RewardEnum::Coins ? piece.originalReward : 0;
    }

    static QuestionProgress& FirstQuestion() { return *Utilities::GetCurrentDataBase()->levelProgresses[0]->levels[0]; }
    // The prize is random: either coins on top of the 100 at the start, or a refill that brings
    // the first question to 8 lives.
    static bool HasWonSomething() { return GameData::Instance().coins > 100 || FirstQuestion().lifeNum == 8; }

    Player player;
};

TEST(WheelTurn, EndsOnItsFinalAngleAndRestsWithoutTheWholeTurns)
{
    const WheelTurn quick{.startAngle = -45, .finalAngle = -2250, .randomChange = 0};
    const WheelTurn gentle{.startAngle = -50, .finalAngle = -2250, .randomChange = 2};

    // Halfway through the five seconds the quick turn has covered three quarters of its 2205
    // degrees, while the gentle one has covered half of its 2200: -50 - 1100 = -1150.
    EXPECT_FLOAT_EQ(quick.AngleAt(2.5f), -45 - 2205 * 0.75f);
    EXPECT_FLOAT_EQ(gentle.AngleAt(2.5f), -1150);
    EXPECT_FLOAT_EQ(quick.AngleAt(5), -2250);
    // -2250 is six whole turns of 360 and a rest of -90.
    EXPECT_FLOAT_EQ(quick.RestingAngle(), -90);
}

TEST_F(Wheel, EveryPiecePaysWhatStandsUnderThePointer)
{
    player.frameSeconds = 0.2f;
    Open();
    // Timers for a next life are left running so that the refill has something to clear; both must
    // be 0 at the end.
    FirstQuestion().timeNextLifeLocal = FirstQuestion().timeNextLifeURL = player.platform.clock.now.unixSeconds + 9999;

    // Pieces are told apart by address, so two with the same prize still count as two. The wheel
    // stays open throughout, which keeps the addresses valid.
    for (std::set<const PieceFeatures*> won; won.size() < kWheelPieces;) {
        const int before = GameData::Instance().coins;
        Spin();
        const PieceFeatures& piece = PieceUnderPointer();
        won.insert(&piece);
        ASSERT_EQ(GameData::Instance().coins - before, CoinsOf(piece));
        ASSERT_EQ(player.Reads("header/amount"), CoinsOf(piece) ? std::to_string(CoinsOf(piece)) : "REFILL ");
        // Ends the loop with a failure if some piece never comes up.
        ASSERT_LT(GameData::Instance().totalSpins, 100);
        player.Tap("watchVideoButton");
        player.WaitFor("spinButton");
    }

    EXPECT_EQ(FirstQuestion().lifeNum, 8);
    EXPECT_EQ(FirstQuestion().timeNextLifeURL + FirstQuestion().timeNextLifeLocal, 0);
    EXPECT_EQ(player.platform.analytics.Count("first_spin"), 1);
    // However many spins were made, one reminder is pending.
    EXPECT_EQ(player.platform.notifications.TimesOf("wheel").size(), 1u);
    EXPECT_THAT(player.platform.notifications.TimesOf("forgotWheel"), testing::IsEmpty());
}

TEST_F(Wheel, ASpinTicksPastEveryPieceAndStartsTheCountdown)
{
    Open();
    player.Tap("spinButton");
    player.Frame();
    EXPECT_EQ(player.Reads("countdown/time"), "04:00:00");
    EXPECT_FALSE(player.CanTap("turnButton"));

    player.Wait(5.2s);
    // The countdown rounds up: 14400 - 5.2 leaves 14394.8 s, shown as 14395.
    EXPECT_EQ(player.Reads("countdown/time"), "03:59:55");
    // A piece spans 45 degrees, and the resting angle has lost its whole turns: -90 gives 2. The
    // ticks beyond those come in eights, so 40 to 64 stands for five to eight whole turns.
    const int piecesPastWholeTurns = static_cast<int>(-player.Find("wheelParent").Rotation() / 45);
    EXPECT_THAT(player.Heard("wheel_tick") - piecesPastWholeTurns, testing::AnyOf(40, 48, 56, 64));
}

TEST_F(Wheel, LeavingDuringATurnPaysOnceAndLeavesTheWheelUsable)
{
    Open();
    player.Tap("spinButton");
    player.Wait(1s);
    player.Tap("back");
    EXPECT_TRUE(HasWonSomething());

    player.Tap("wheelButton");
    player.Wait(6s);
    // Leaving has already paid. The exact sum shows that reopening the wheel and waiting past the
    // end of the turn adds nothing.
    EXPECT_EQ(GameData::Instance().coins, 100 + CoinsOf(PieceUnderPointer()));
    EXPECT_TRUE(player.CanTap("turnButton"));
}

TEST_F(Wheel, QuittingDuringATurnKeepsThePrize)
{
    Open();
    player.Tap("spinButton");
    // No frame is waited for, so the prize and the used spin have to be stored as soon as the turn
    // starts.
    player.Relaunch();

    EXPECT_FALSE(GameData::Instance().isSpinAvailable);
    EXPECT_TRUE(HasWonSomething());
}

TEST_F(Wheel, BeingKilledInTheBackgroundDuringATurnKeepsThePrize)
{
    Open();
    player.Tap("spinButton");
    player.GoToBackground();
    // Unlike a relaunch, the process ends without a chance to save, so everything must be stored
    // by the time the app is in the background.
    player.Kill();
    player.Start();
    player.WaitForMenu();

    EXPECT_TRUE(HasWonSomething());
}

TEST_F(Wheel, WithoutAConnectionTheSpinIsKept)
{
    Open();
    player.platform.http.offline = true;
    player.StayAway(1s);
    player.Wait(0.5s);
    player.Tap("spinButton");

    EXPECT_TRUE(player.Sees("noInternet"));
    EXPECT_TRUE(GameData::Instance().isSpinAvailable);
}

TEST_F(Wheel, TheBadgeReturnsByItselfWhileTheLevelListRests)
{
    player.Launch([this](GameData& record, LevelsDataBase&) {
        record.isSpinAvailable = false;
        // Due in 15 s: the badge is still missing after 5 s, and about 7 s remain after the three
        // updates below.
        record.spinAvailableLocalTime = player.platform.clock.now.unixSeconds + 15;
    });
    player.Wait(5s);
    EXPECT_FALSE(player.Sees("spinBadge"));
    BlankPainter painter;
    TheEngine().Draw(painter);
    for (int second = 0; second < 3; ++second) {
        TheEngine().Update(1);
        // While nothing changes on screen no redraw may be asked for, yet the countdown must go
        // on, or the badge would not appear.
        EXPECT_FALSE(TheEngine().NeedsRedraw());
        TheEngine().EndFrame();
    }

    player.WaitFor("spinBadge");
}

TEST_F(Wheel, TheBadgeReturnsAfterAnAbsence)
{
    Open();
    Spin();
    player.Tap("back");
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("spinBadge"));

    // The spin was made more than five seconds ago, so four hours away are enough for the
    // countdown to run out.
    player.StayAway(4h);
    player.WaitFor("spinBadge", 1s);
}

} // namespace
} // namespace pennaro
