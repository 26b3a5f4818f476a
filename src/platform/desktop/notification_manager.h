#pragma once

#include "platform/local_notifications.h"

namespace pennaro {

class Clock;
class FileSystem;
class NotificationTray;

/// Shows the notifications that fall due while the game runs. Those whose time passed before that have expired.
class NotificationManager : public LocalNotifications {
public:
    NotificationManager(FileSystem& files, const Clock& clock, NotificationTray& tray);
    ~NotificationManager() override;

    void Start(const NotificationChannel& channel) override;
    void Schedule(LocalNotification notification) override;
    std::vector<PendingNotification> PendingNotifications() const override { return pending; }
    void Cancel(int id) override;
    void DismissDisplayed() override;

    /// Shows what is due, and writes the list if it has changed.
    void Poll();
    /// Infinite while none is pending.
    float SecondsUntilNextDelivery() const;

private:
    std::string FilePath() const;
    void SaveChanges();

    FileSystem& files;
    const Clock& clock;
    NotificationTray& tray;
    std::vector<PendingNotification> pending;
    int lastId = 0;
    bool hasChanged = false;
};

} // namespace pennaro
