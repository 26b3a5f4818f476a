#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string body;
    /// Never shown: what the game recognises it by.
    std::string data;
    /// In Unix seconds.
    std::int64_t deliveryTime = 0;
    /// Whether the next launch schedules it again.
    bool reschedule = false;

    bool operator==(const LocalNotification&) const = default;
};

struct PendingNotification {
    int id = 0;
    LocalNotification notification;
};

/// Notifications that the device itself shows at a set time. No operation fails.
class LocalNotifications {
public:
    /// In the data folder.
    static constexpr std::string_view kFileName = "notifications.bin";

    virtual ~LocalNotifications() = default;

    /// Reads the pending list from its file.
    virtual void Start(const NotificationChannel& channel) = 0;
    virtual void Schedule(LocalNotification notification) = 0;
    virtual std::vector<PendingNotification> PendingNotifications() const = 0;
    virtual void Cancel(int id) = 0;
    /// Takes those already shown out of the system's tray.
    virtual void DismissDisplayed() = 0;
};

} // namespace pennaro
