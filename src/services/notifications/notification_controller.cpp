/*
 * Schedules, tags and cancels the game's local notifications through the platform's manager.
 * Scheduling writes the kind's name into the data text, and cancelling finds pending entries by
 * comparing that text. The overload that takes rows looks up their texts and passes them to the
 * one that takes strings.
 */
#include "services/notifications/notification_controller.h"

#include "data/app_version.h"
#include "data/fire_store_data.h"
#include "engine/core/log.h"
#include "localisation/languagecontroller.h"
#include "platform/file_system.h"
#include "platform/local_notifications.h"
#include "platform/platform.h"
#include "services/notifications/reminder_times.h"

namespace pennaro::NotificationController {
namespace {

std::string NameOf(notificationId kind)
{
    // The order must follow the enumerators of notificationId, whose value is the index: hearts is
    // 2. If a text changes, entries still pending under the old one are no longer found.
    static constexpr std::array kNames{"retention", "wheel", "hearts", "day0", "retentionBoarding", "forgotWheel"};
    return kNames.at(static_cast<std::size_t>(kind));
}

void DeleteListOfOlderVersion()
{
    FileSystem& files = ThePlatform().Files();
    // A failed deletion must not stop start-up, so a runtime_error is logged and the manager
    // starts anyway.
    try {
        files.Delete(fmt::format("{}/{}", files.DataFolder(), LocalNotifications::kFileName));
    } catch (const std::runtime_error& failure) {
        Log::Warning("The old list of notifications was not deleted: {}", failure.what());
    }
}

} // namespace

void StartManager()
{
    // Done before Start, so that the deletion is over by the time the manager begins.
    if (Utilities::IsMigrationMobileNotification())
        DeleteListOfOlderVersion();
    ThePlatform().Notifications().Start(
        {.id = "notifications", .name = "Notifications", .description = "Game notifications"});
}

void CreateNewGameNotification(DateTime time, std::string title, std::string body, notificationId id,
                               TimeLimited isTimeLimited)
{
    // The offset in time matters only for this step; the manager receives plain Unix seconds.
    if (isTimeLimited == TimeLimited::yes) {
        const FireStoreData& settings = FireStoreData::Instance();
        time = WithinAllowedHours(time, settings.notificationTimeoutStart, settings.notificationTimeoutEnd);
    }
    ThePlatform().Notifications().Schedule({
        .title = std::move(title),
        .body = std::move(body),
        .data = NameOf(id),
        .deliveryTime = time.unixSeconds,
        .reschedule = true,
    });
}

void CreateNewGameNotification(DateTime time, const Row& title, const Row& body, notificationId id,
                               TimeLimited isTimeLimited)
{
    using Languagecontroller::Entry;
    // The texts are looked up now, so a later change of language does not alter a notification
    // already scheduled.
    CreateNewGameNotification(time, Entry(title), Entry(body), id, isTimeLimited);
}

// Other kinds stay pending: cancelling hearts leaves wheel alone. No match means that nothing is
// cancelled.
void CancelNotifications(notificationId kind)
{
    LocalNotifications& manager = ThePlatform().Notifications();
    for (const PendingNotification& entry : manager.PendingNotifications())
        if (entry.notification.data == NameOf(kind))
            manager.Cancel(entry.id);
}

// Concerns notifications already on display; pending ones are left to CancelNotifications.
void CancelNotificationsFromBar()
{
    ThePlatform().Notifications().DismissDisplayed();
}

} // namespace pennaro::NotificationController
