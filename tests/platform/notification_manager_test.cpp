/*
 * Drives the notification manager with a fake clock and fake files, while the fixture itself plays
 * the tray and records the titles shown. Launching again replaces the manager but keeps the
 * folder, which imitates a restart of the game.
 */
#include "platform/desktop/notification_manager.h"

#include "platform/desktop/notification_tray.h"
#include "support/fakes/fake_clock.h"
#include "support/fakes/fake_files.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopNotifications : public testing::Test, public NotificationTray {
protected:
    DesktopNotifications() { Launch(); }

    void Show(const std::string& title, const std::string&) override { shown.push_back(title); }
    void Clear() override { shown.clear(); }

    void Launch()
    {
        manager.emplace(files, clock, *this);
        manager->Start({});
    }

    void ScheduleIn(int seconds, std::string title)
    {
        manager->Schedule({.title = title, .deliveryTime = clock.now.unixSeconds + seconds, .reschedule = true});
    }

    void Wait(int seconds)
    {
        clock.Advance(seconds);
        manager->Poll();
    }

    LogWatch log;
    TemporaryFolder data;
    CallQueue later;
    FakeFiles files{data.Path(), later};
    FakeClock clock;
    std::vector<std::string> shown;
    std::optional<NotificationManager> manager;
};

// Counted from the start, the clock reaches 50 while no manager exists, so "missed", due at 10, is
// dropped. At 99 nothing shows, at 100 the last one does, and a further launch does not repeat it.
TEST_F(DesktopNotifications, ShowsOnceWhatFallsDueWhileTheGameRuns)
{
    ScheduleIn(100, "cancelled");
    ScheduleIn(10, "missed");
    ScheduleIn(100, "❤️ due");
    manager->Cancel(manager->PendingNotifications().front().id);
    manager.reset();
    clock.Advance(50);
    Launch();

    Wait(49);
    EXPECT_THAT(shown, IsEmpty());
    Wait(1);
    Launch();
    Wait(1);
    EXPECT_THAT(shown, ElementsAre("❤️ due"));
}

TEST_F(DesktopNotifications, ADamagedFileStartsAnEmptyList)
{
    // The cases range from an empty file and stray bytes to JSON of the wrong shape and JSON cut
    // off in the middle.
    for (const char* damaged : {"", "\xFF\x01", "{}", "[1]", R"([{"title": "cut)"}) {
        data.Write("notifications.bin", damaged);
        Launch();
        EXPECT_THAT(manager->PendingNotifications(), IsEmpty()) << damaged;
    }
}

TEST_F(DesktopNotifications, AFullDiskKeepsTheOldFileAndTheNewList)
{
    ScheduleIn(100, "old");
    // Polls without moving the clock, so the list is saved and nothing falls due.
    Wait(0);
    files.FailAt(1);
    ScheduleIn(1, "new");
    Wait(0);

    EXPECT_EQ(manager->PendingNotifications().size(), 2u);
    // The new manager knows only what the file holds, which is the list from before the failed
    // write.
    Launch();
    EXPECT_EQ(manager->PendingNotifications().size(), 1u);
}

} // namespace
} // namespace pennaro
