/*
 * Tests an inbox that takes push messages from JSON files dropped into a folder. Two things drive
 * it: Poll, called with the seconds that have passed, and a watching thread that wakes the loop
 * when the folder changes. The fixture steps the seconds by hand and runs the queue after each
 * poll, while the wake-up callback sets a flag under a lock for the test thread to wait on. Most
 * tests then compare the messages received with the files left in the folder.
 */
#include "platform/desktop/push_inbox.h"

#include "support/fakes/fake_files.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kGift = R"({"type":"coins","data":"50"})";

class Inbox : public testing::Test {
protected:
    void Subscribe()
    {
        // The last callback reads isWelcome at the moment it is asked, so a test can change the
        // answer after subscribing.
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

    /// Whether the inbox's thread has woken the loop since the last call, waiting for it as long as a test can.
    bool HasWokenTheLoop()
    {
        std::unique_lock lock(wakeMutex);
        // Takes the flag and clears it in one step, so a wake-up counts once, even if it came
        // before the wait began. After ten seconds without one the result is false.
        return woken.wait_for(lock, std::chrono::seconds(10), [this] { return std::exchange(hasWoken, false); });
    }

    LogWatch log;
    TemporaryFolder data;
    CallQueue later;
    FakeFiles files{data.Path(), later};
    // The lock, the condition and the flag stand before inbox, whose thread uses them for as long
    // as it lives.
    std::mutex wakeMutex;
    std::condition_variable woken;
    bool hasWoken = false;
    PushInbox inbox{files, later, "token", [this] {
                        const std::lock_guard lock(wakeMutex);
                        hasWoken = true;
                        woken.notify_one();
                    }};
    std::vector<PushMessage> received;
    bool isWelcome = true;
};

TEST_F(Inbox, AFileWaitsForTheSubscriberAndIsTakenOnce)
{
    data.Write("inbox/gift.json", kGift);
    data.Write("inbox/notes.txt", kGift);
    // Nobody has subscribed yet, so the gift must still be there afterwards.
    WaitSeconds(2);
    Subscribe();
    WaitSeconds(2);

    EXPECT_THAT(received, ElementsAre(PushMessage{{"type", "coins"}, {"data", "50"}}));
    EXPECT_EQ(data.Read("inbox/gift.json"), "");
    EXPECT_EQ(data.Read("inbox/notes.txt"), kGift);
}

TEST_F(Inbox, AFileWrittenOrMovedInWakesTheLoopAndIsTakenInThatFrame)
{
    Subscribe();
    inbox.Poll(0);
    later.Run();
    data.Write("inbox/written.json", kGift);
    EXPECT_TRUE(HasWokenTheLoop());
    // No time is passed in, so the message arrives because of the change and not because a second
    // has gone by.
    inbox.Poll(0);
    data.Write("elsewhere.json", kGift);
    // A rename brings in a finished file without writing to it inside the folder, so the watch has
    // to notice moves as well as writes.
    std::filesystem::rename(data.Path() + "/elsewhere.json", data.Path() + "/inbox/moved.json");
    EXPECT_TRUE(HasWokenTheLoop());
    inbox.Poll(0);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(Inbox, AFolderRemovedAndMadeAgainIsWatchedAgain)
{
    Subscribe();
    inbox.Poll(0);
    // The second entry removes the parent too, so a watch on the inbox folder alone would not be
    // enough.
    const std::string folders[] = {data.Path() + "/inbox", data.Path()};
    for (const std::string& removed : folders)
        for (const bool isSeenMissing : {false, true}) {
            std::filesystem::remove_all(removed);
            // With this poll the inbox sees the gap and must be woken by the folder's return.
            // Without it, the folder has been swapped for a new one of the same name between two
            // polls.
            if (isSeenMissing)
                inbox.Poll(0);
            std::filesystem::create_directories(data.Path() + "/inbox");
            if (isSeenMissing) {
                EXPECT_TRUE(HasWokenTheLoop());
                inbox.Poll(0);
            }
            data.Write("inbox/gift.json", kGift);
            inbox.Poll(0);
            EXPECT_EQ(data.Read("inbox/gift.json"), "") << removed << isSeenMissing;
        }
    EXPECT_EQ(received.size(), 4u);
}

TEST_F(Inbox, NothingIsLookedAtWhileNothingChanges)
{
    Subscribe();
    isWelcome = false;
    data.Write("inbox/kept.json", kGift);
    data.Write("inbox/broken.json", "nonsense");
    WaitSeconds(2);
    EXPECT_EQ(data.Read("inbox/broken.json"), "");
    // By now the broken file is gone and the refused one is waiting; the next sixty polls may not
    // touch a file.
    const int operationsBefore = files.Operations();
    WaitSeconds(60);
    EXPECT_EQ(files.Operations(), operationsBefore);

    isWelcome = true;
    inbox.OfferAgain();
    WaitSeconds(2);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(Inbox, AFileThatMayBeHalfWrittenWakesTheLoopForAnotherLook)
{
    Subscribe();
    data.Write("inbox/gift.json", kGift.substr(0, 9));
    inbox.Poll(0);
    EXPECT_TRUE(HasWokenTheLoop());
}

TEST_F(Inbox, WhatIsNoStringMapIsLoggedAndRemoved)
{
    Subscribe();
    for (const char* text : {"nonsense", R"({"data": 50})", R"([["type", "coins"]])", "null"}) {
        data.Write("inbox/bad.json", text);
        // Text that cannot be read gets another look before it is removed, hence two seconds.
        WaitSeconds(2);
        EXPECT_EQ(data.Read("inbox/bad.json"), "") << text;
    }
    EXPECT_THAT(received, IsEmpty());
    EXPECT_TRUE(log.Contains("bad.json"));
}

TEST_F(Inbox, AFileCaughtHalfWrittenIsNotLost)
{
    Subscribe();
    // The first nine characters end just after the opening quote of the type's value.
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
    // The closing quote and brace arrive in the tenth second, after nine fives.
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
        // The frame has 26 characters and the fives go between its last two quotes: 65510 of them
        // make exactly 65536, and one more goes over.
        text.insert(text.size() - 2, size - frame.size(), '5');
        data.Write("inbox/gift.json", text);
        const int operationsBefore = files.Operations();
        WaitSeconds(1);
        EXPECT_EQ(data.Read("inbox/gift.json"), "");
        // At the limit there are two operations, the read and the removal; above it the removal
        // alone.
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
    // The refused a.json holds back b.json, which keeps the messages in order.
    WaitSeconds(30);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_EQ(data.Read("inbox/b.json"), R"({"type":"coins","data":"2"})");

    isWelcome = true;
    WaitSeconds(1);
    // Being welcome is not enough by itself: the inbox asks again after OfferAgain.
    EXPECT_THAT(received, IsEmpty());
    inbox.OfferAgain();
    WaitSeconds(2);
    EXPECT_THAT(received, ElementsAre(PushMessage{{"type", "coins"}, {"data", "1"}},
                                      PushMessage{{"type", "coins"}, {"data", "2"}}));
    EXPECT_EQ(data.Read("inbox/a.json"), "");
}

TEST_F(Inbox, OnlyRegularFilesAreTaken)
{
    Subscribe();
    // The link's target is a complete message, so it is passed over for being a link and not for
    // its content.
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
    // The second operation is the removal that follows the read. A message is handed on only once
    // its file is gone, or it could be paid again at the next look.
    files.FailAt(2, EACCES);
    WaitSeconds(3);
    EXPECT_THAT(received, IsEmpty());
}

} // namespace
} // namespace pennaro
