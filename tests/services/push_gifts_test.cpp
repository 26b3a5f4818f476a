/*
 * Pays out gifts that arrive as push messages and checks the coins, the hints and the number of
 * dialogs announced. The fixture is a template over the platform: with FakePlatform messages are
 * sent by the test itself, with PlatformWithInbox they are JSON files picked up from a folder. The
 * difference matters when gifts come too close together, since a direct message is then lost while
 * a file can wait.
 */
#include "services/push/firebase_notification_controller.h"

#include "platform/desktop/push_inbox.h"
#include "support/fakes/fake_platform.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace pennaro::FirebaseNotificationController {
namespace {

/// The fakes, with gifts that come as files in the inbox of the desktop.
class PlatformWithInbox : public FakePlatform {
public:
    using FakePlatform::FakePlatform;

    // Replaces the fake push service, so the controller takes its messages from the inbox.
    PushMessages& Push() override { return inbox; }

    // Built from members of the base class, which exist by the time this one is constructed.
    PushInbox inbox{files, later, "token", [] {}};
};

template <class World>
class Gifts : public testing::Test {
protected:
    Gifts()
    {
        // Connected before the controller starts, so that no accepted gift escapes the count.
        giftReceived.Connect(listener, [this] { ++dialogs; });
        InitializeNotification();
    }

    void ReceiveAfter(float seconds, PushMessage message)
    {
        platform.push.Send(std::move(message));
        platform.Poll(seconds);
    }

    TemporaryFolder data;
    World platform{data.Path()};
    Stage stage;
    Object listener;
    int dialogs = 0;
};

using PushGifts = Gifts<FakePlatform>;

TEST_F(PushGifts, OneGiftIsAcceptedEveryTenSecondsFromAServiceThatCannotHoldThem)
{
    // News is no gift and does not start the ten seconds. Coins are paid at 0 s, the 7 hints at 9
    // s are refused and lost, and the gifts at 10 s and 20 s are paid: 50 + 20 coins, 2 hints,
    // three dialogs.
    const std::pair<float, PushMessage> messages[] = {{0, {{"type", "news"}}},
                                                      {0, {{"type", "coins"}, {"data", "50"}}},
                                                      {9, {{"type", "hints"}, {"data", "7"}}},
                                                      {1, {{"type", "coins"}, {"data", "20"}}},
                                                      {10, {{"type", "hints"}, {"data", "2"}}}};
    for (const auto& [seconds, message] : messages) {
        platform.Poll(seconds);
        OnMessageReceived("studio", message);
    }

    EXPECT_EQ(*coins, 70);
    EXPECT_EQ(*hints, 2);
    EXPECT_EQ(dialogs, 3);
}

class InboxGifts : public Gifts<PlatformWithInbox> {
protected:
    // Runs 50 frames of 0.02 s for a second, moving the platform, the inbox and the stage on by
    // the same step.
    void Wait(int seconds)
    {
        constexpr float kFrame = 0.02f;
        for (int frame = 0; frame < seconds * 50; ++frame) {
            platform.Poll(kFrame);
            platform.inbox.Poll(kFrame);
            stage.Frame(kFrame);
        }
    }

    // Counts whatever lies in the folder; the iterator throws if the folder does not exist.
    int FilesLeft() const { return std::ranges::distance(std::filesystem::directory_iterator(data.Path() + "/inbox")); }
};

TEST_F(InboxGifts, ABrokenGiftDoesNotKeepAGoodOneOut)
{
    // By name the broken files come before the good one. They are removed without a payment and
    // without using up the ten seconds, so one second is enough for all three.
    data.Write("inbox/a_negative.json", R"({"type":"coins","data":"-50"})");
    data.Write("inbox/b_word.json", R"({"type":"coins","data":"fifty"})");
    data.Write("inbox/gift.json", R"({"type":"coins","data":"50"})");
    Wait(1);
    EXPECT_EQ(*coins, 50);
    EXPECT_EQ(FilesLeft(), 0);
}

TEST_F(InboxGifts, GiftsThatCameTogetherAreAllPaidTenSecondsApart)
{
    for (const char* name : {"inbox/1.json", "inbox/2.json", "inbox/3.json"})
        data.Write(name, R"({"type":"hints","data":"2"})");
    // The waits add up to 1, 10, 11 and 21 seconds. At 10 s the second gift is still held back,
    // because the first was paid a moment after the start.
    const std::pair<int, int> hintsAfterSeconds[] = {{1, 2}, {9, 2}, {1, 4}, {10, 6}};
    for (const auto& [seconds, expected] : hintsAfterSeconds) {
        Wait(seconds);
        EXPECT_EQ(*hints, expected) << seconds;
    }
    EXPECT_EQ(FilesLeft(), 0);
    EXPECT_EQ(dialogs, 3);
}

TEST_F(InboxGifts, AGiftThatCameInTheBackgroundWaitsInTheInboxUntilTheGameIsBack)
{
    stage.engine.Leave(Absence::windowInactive);
    data.Write("inbox/gift.json", R"({"type":"coins","data":"50"})");
    // Frames go on while the game is away, so the file is left because of the absence and not for
    // want of polling.
    Wait(30);
    EXPECT_EQ(*coins, 0);
    EXPECT_EQ(FilesLeft(), 1);

    stage.engine.Return(Absence::windowInactive);
    Wait(1);
    EXPECT_EQ(*coins, 50);
    EXPECT_EQ(FilesLeft(), 0);
}

TEST_F(PushGifts, OnlyAPositiveAmountIsAGift)
{
    // Ten seconds before each message rule out the pause as the reason for a refusal. "5.5" must
    // not pass as 5, and the last amount does not fit an int.
    for (const char* amount : {"-500", "0", "", "lots", "5.5", "99999999999"})
        ReceiveAfter(10, {{"type", "coins"}, {"data", amount}});
    ReceiveAfter(10, {{"type", "coins"}});
    ReceiveAfter(10, {});

    EXPECT_EQ(*coins, 0);
    EXPECT_EQ(dialogs, 0);
}

TEST_F(PushGifts, SumsSaturate)
{
    // Either amount fits an int, but their sum of 4,000,000,000 does not; the total stops at the
    // maximum instead of overflowing.
    ReceiveAfter(10, {{"type", "coins"}, {"data", "2000000000"}});
    ReceiveAfter(10, {{"type", "coins"}, {"data", "2000000000"}});
    EXPECT_EQ(*coins, std::numeric_limits<int>::max());
}

TEST_F(PushGifts, TheTokenIsCopiedOnlyOnlineAndNeverLogged)
{
    GetTokenAsync(Connection::offline);
    platform.Poll(0);
    EXPECT_EQ(platform.device.clipboard, "");

    GetTokenAsync(Connection::online);
    platform.Poll(0);
    EXPECT_FALSE(stage.log.Contains(platform.push.token));

    // An empty token must not overwrite the clipboard. The final check therefore covers both the
    // copy made by the earlier online call and its survival.
    platform.push.token.clear();
    GetTokenAsync(Connection::online);
    platform.Poll(0);
    EXPECT_EQ(platform.device.clipboard, "push-token");
}

} // namespace
} // namespace pennaro::FirebaseNotificationController
