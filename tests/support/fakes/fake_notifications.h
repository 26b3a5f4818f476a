/*
 * Holds scheduled notifications in a list instead of handing them to a system. An entry stays
 * there until it is cancelled, whatever its delivery time, so tests can read the whole schedule.
 */
#pragma once

#include "platform/local_notifications.h"

#include <optional>

namespace pennaro {

/// Nothing ever falls due.
class FakeNotifications : public LocalNotifications {
public:
    std::optional<NotificationChannel> channel;
    std::vector<PendingNotification> pending;
    int dismissals = 0;

    void Start(const NotificationChannel& started) override { channel = started; }
    // Ids start at 1 and are not reused after Cancel, so an old id cannot hit a newer
    // notification.
    void Schedule(LocalNotification notification) override { pending.push_back({++lastId, std::move(notification)}); }
    std::vector<PendingNotification> PendingNotifications() const override { return pending; }
    // Counts the call and leaves the pending ones alone.
    void DismissDisplayed() override { ++dismissals; }

    void Cancel(int id) override
    {
        std::erase_if(pending, [id](const PendingNotification& entry) { return entry.id == id; });
    }

    /// The delivery times of the pending ones with this data text.
    std::vector<std::int64_t> TimesOf(std::string_view data) const
    {
        // In the order of scheduling, not of time, and with duplicates kept.
        std::vector<std::int64_t> times;
        for (const PendingNotification& entry : pending)
            if (entry.notification.data == data)
                times.push_back(entry.notification.deliveryTime);
        return times;
    }

private:
    int lastId = 0;
};

} // namespace pennaro
