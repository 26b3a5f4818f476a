#include "services/push/firebase_notification_controller.h"
#include "support/fakes/fake_platform.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <limits>

namespace pennaro::FirebaseNotificationController {
namespace {

class PushGifts : public testing::Test {
protected:
    PushGifts()
    {
        giftReceived.Connect(listener, [this] { ++dialogs; });
        InitializeNotification();
    }

    void ReceiveAfter(float seconds, PushMessage message)
    {
        platform.push.Send(std::move(message));
        platform.Poll(seconds);
    }

    TemporaryFolder data;
    FakePlatform platform{data.Path()};
    Stage stage;
    Object listener;
    int dialogs = 0;
};

TEST_F(PushGifts, OneGiftIsAcceptedEveryTenSeconds)
{
    ReceiveAfter(0, {{"type", "news"}});
    ReceiveAfter(0, {{"type", "coins"}, {"data", "50"}});
    ReceiveAfter(9, {{"type", "hints"}, {"data", "7"}});
    ReceiveAfter(1, {{"type", "coins"}, {"data", "20"}});
    ReceiveAfter(10, {{"type", "hints"}, {"data", "2"}});

    EXPECT_EQ(*coins, 70);
    EXPECT_EQ(*hints, 2);
    EXPECT_EQ(dialogs, 3);
}

TEST_F(PushGifts, OnlyAPositiveAmountIsAGift)
{
    for (const char* amount : {"-500", "0", "", "lots", "5.5", "99999999999"})
        ReceiveAfter(10, {{"type", "coins"}, {"data", amount}});
    ReceiveAfter(10, {{"type", "coins"}});
    ReceiveAfter(10, {});

    EXPECT_EQ(*coins, 0);
    EXPECT_EQ(dialogs, 0);
}

TEST_F(PushGifts, SumsSaturate)
{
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

    platform.push.token.clear();
    GetTokenAsync(Connection::online);
    platform.Poll(0);
    EXPECT_EQ(platform.device.clipboard, "push-token");
}

} // namespace
} // namespace pennaro::FirebaseNotificationController
