#pragma once

#include "engine/window/wake_loop.h"
#include "platform/desktop/clipboard_share.h"
#include "platform/desktop/controller_rumble.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_http.h"
#include "platform/desktop/disk_files.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/no_app_review.h"
#include "platform/desktop/no_consent_needed.h"
#include "platform/desktop/notification_manager.h"
#include "platform/desktop/overlays/overlay_presenter.h"
#include "platform/desktop/placeholder_ads.h"
#include "platform/desktop/push_inbox.h"
#include "platform/desktop/report_files.h"
#include "platform/desktop/session_bus_tray.h"
#include "platform/desktop/studio_cloud.h"
#include "platform/desktop/system_clock.h"
#include "platform/platform.h"

namespace pennaro {

struct DesktopOptions {
    std::string dataFolder;
    std::string appVersion;
    /// A function is first called from Poll, so the studio behind it may be opened once the folder is locked.
    StudioRoute studio;
};

/// The outside services as a Linux desktop provides them. It is made before the engine.
class DesktopPlatform : public Platform {
public:
    /// Throws, with a line fit for the player, when the data folder cannot be made or another game is using it.
    explicit DesktopPlatform(DesktopOptions options);
    ~DesktopPlatform() override;

    void Poll(float realSeconds) override;
    bool IsBusy() const override;
    float SecondsUntilDue() const override;

    AdConsent& Consent() override { return consent; }
    AdSdk& Ads() override { return ads; }
    Analytics& Events() override { return analytics; }
    AppReview& Review() override { return review; }
    Clock& Time() override { return clock; }
    Cloud& Database() override { return cloud; }
    CrashReporter& Crashes() override { return crashes; }
    Device& Machine() override { return device; }
    FileSystem& Files() override { return files; }
    Haptics& Vibration() override { return haptics; }
    HttpClient& Http() override { return http; }
    LocalNotifications& Notifications() override { return notifications; }
    PushMessages& Push() override { return push; }
    ShareSheet& Sharing() override { return share; }

private:
    DiskFiles files;
    DataFolderLock lock{files.DataFolder()};
    CallQueue later;
    Launcher launcher;
    OverlayPresenter overlays;
    SystemClock clock;
    DesktopDevice device;
    DesktopHttp http;
    StudioCloud cloud{http, later};
    AnalyticsFile analytics{files.DataFolder()};
    CrashFile crashes{files.DataFolder()};
    ControllerRumble haptics;
    NoAppReview review{later};
    NoConsentNeeded consent{later};
    PlaceholderAds ads{overlays, later};
    SessionBusTray tray;
    NotificationManager notifications{files, clock, tray};
    PushInbox push{files, later, "inbox-" + device.Info().uniqueId, WakeLoop};
    ClipboardShare share{overlays, device, files};
};

} // namespace pennaro
