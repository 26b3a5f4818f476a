#include "platform/desktop/push_inbox.h"

#include "support/fakes/fake_files.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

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
                        [this](const std::string&, const PushMessage& message) { received.push_back(message); },
                        [this](const PushMessage&) { return isWelcome; });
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
    bool isWelcome = true;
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

TEST_F(Inbox, AGiftStillBeingWrittenGetsTenSeconds)
{
    Subscribe();
    const std::string start = R"({"type":"coins","data":")";
    std::string text = start;
    for (int second = 0; second < 9; ++second) {
        data.Write("inbox/gift.json", text += '5');
        WaitSeconds(1);
    }
    data.Write("inbox/gift.json", text + "\"}");
    WaitSeconds(1);
    EXPECT_THAT(received, ElementsAre(PushMessage{{"type", "coins"}, {"data", "555555555"}}));

    // One that is still growing after ten seconds is judged all the same.
    text = start;
    int seconds = 0;
    do {
        data.Write("inbox/late.json", text += '5');
        WaitSeconds(1);
        ++seconds;
    } while (data.Read("inbox/late.json") == text && seconds < 20);
    EXPECT_EQ(seconds, 11);
    EXPECT_TRUE(log.Contains("late.json"));
}

TEST_F(Inbox, AMessageOverSixtyFourKilobytesIsRemovedUnread)
{
    Subscribe();
    const std::string frame = R"({"type":"coins","data":""})";
    for (const std::size_t size : {std::size_t{65536}, std::size_t{65537}}) {
        std::string text = frame;
        text.insert(text.size() - 2, size - frame.size(), '5');
        data.Write("inbox/gift.json", text);
        const int operationsBefore = files.Operations();
        WaitSeconds(1);
        EXPECT_EQ(data.Read("inbox/gift.json"), "");
        EXPECT_EQ(files.Operations() - operationsBefore, size > 65536 ? 1 : 2);
    }
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(log.Contains("larger than 64 KB"));
}

TEST_F(Inbox, AMessageNotWelcomeYetStaysAndThoseBehindItWait)
{
    Subscribe();
    isWelcome = false;
    data.Write("inbox/a.json", R"({"type":"coins","data":"1"})");
    data.Write("inbox/b.json", R"({"type":"coins","data":"2"})");
    WaitSeconds(30);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_EQ(data.Read("inbox/b.json"), R"({"type":"coins","data":"2"})");

    isWelcome = true;
    WaitSeconds(1);
    EXPECT_THAT(received, ElementsAre(PushMessage{{"type", "coins"}, {"data", "1"}},
                                      PushMessage{{"type", "coins"}, {"data", "2"}}));
    EXPECT_EQ(data.Read("inbox/a.json"), "");
}

TEST_F(Inbox, OnlyRegularFilesAreTaken)
{
    Subscribe();
    data.Write("gift.txt", kGift);
    std::filesystem::create_symlink(data.Path() + "/gift.txt", data.Path() + "/inbox/linked.json");
    // Listed as empty, and read on without end.
    std::filesystem::create_symlink("/proc/self/pagemap", data.Path() + "/inbox/endless.json");
    WaitSeconds(2);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_symlink(data.Path() + "/inbox/linked.json"));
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
