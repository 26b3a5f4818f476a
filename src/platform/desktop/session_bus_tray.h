#pragma once

#include "platform/desktop/notification_tray.h"

#include <memory>
#include <vector>

struct DBusConnection;
struct DBusPendingCall;

namespace pennaro {

/// The desktop's notification service, reached over D-Bus. Where there is none, nothing is shown.
class SessionBusTray : public NotificationTray {
public:
    void Show(const std::string& title, const std::string& body) override;
    void Clear() override;

private:
    struct Release {
        void operator()(DBusConnection* connection) const;
        void operator()(DBusPendingCall* call) const;
    };

    bool Connect();

    std::unique_ptr<DBusConnection, Release> bus;
    /// The reply to each names a notification on show. Nobody waits for them: they are read only to clear the tray.
    std::vector<std::unique_ptr<DBusPendingCall, Release>> shown;
};

} // namespace pennaro
