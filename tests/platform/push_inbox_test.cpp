#include "platform/desktop/push_inbox.h"

#include "support/fakes/fake_files.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kGift = R"({"type":"coins","data":"50"})";

class Inbox : public testing::Test {
protected:
    void Subscribe()
    {
        inbox.Subscribe([](const std::string&, const std::string&) {},
                        [this](const std::string&, const PushMessage& message) { received.push_back(message); });
    }

    void WaitSeconds(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            inbox.Poll(1);
            later.Run();
        }
    }

    LogWatch log;
    TemporaryFolder data;
    CallQueue later;
    FakeFiles files{data.Path(), later};
    PushInbox inbox{files, later, "token"};
    std::vector<PushMessage> received;
};

TEST_F(Inbox, AFileWaitsForTheSubscriberAndIsTakenOnce)
{
    data.Write("inbox/gift.json", kGift);
    data.Write("inbox/notes.txt", kGift);
    WaitSeconds(2);
    Subscribe();
    WaitSeconds(2);

    EXPECT_THAT(received, ElementsAre(PushMessage{{"type", "coins"}, {"data", "50"}}));
    EXPECT_EQ(data.Read("inbox/gift.json"), "");
    EXPECT_EQ(data.Read("inbox/notes.txt"), kGift);
}

TEST_F(Inbox, WhatIsNoStringMapIsLoggedAndRemoved)
{
    Subscribe();
    for (const char* text : {"nonsense", R"({"data": 50})", R"([["type", "coins"]])", "null"}) {
        data.Write("inbox/bad.json", text);
        WaitSeconds(2);
        EXPECT_EQ(data.Read("inbox/bad.json"), "") << text;
    }
    EXPECT_THAT(received, IsEmpty());
    EXPECT_TRUE(log.Contains("bad.json"));
}

TEST_F(Inbox, AFileCaughtHalfWrittenIsNotLost)
{
    Subscribe();
    data.Write("inbox/gift.json", kGift.substr(0, 9));
    WaitSeconds(1);
    data.Write("inbox/gift.json", kGift);
    WaitSeconds(1);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(Inbox, AFileThatCannotBeRemovedPaysNothing)
{
    Subscribe();
    data.Write("inbox/gift.json", kGift);
    files.FailAt(2, EACCES);
    WaitSeconds(3);
    EXPECT_THAT(received, IsEmpty());
}

} // namespace
} // namespace pennaro
