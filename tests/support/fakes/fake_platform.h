#pragma once

#include "platform/platform.h"
#include "support/fakes/fake_ads.h"
#include "support/fakes/fake_analytics.h"
#include "support/fakes/fake_clock.h"
#include "support/fakes/fake_cloud.h"
#include "support/fakes/fake_consent.h"
#include "support/fakes/fake_crashes.h"
#include "support/fakes/fake_device.h"
#include "support/fakes/fake_files.h"
#include "support/fakes/fake_haptics.h"
#include "support/fakes/fake_http.h"
#include "support/fakes/fake_notifications.h"
#include "support/fakes/fake_push.h"
#include "support/fakes/fake_review.h"
#include "support/fakes/fake_share.h"

#include <limits>

namespace pennaro {

/// The outside world for one run of the game: nothing happens in it except in Poll.
class FakePlatform : public Platform {
public:
    explicit FakePlatform(const std::string& dataFolder);
    ~FakePlatform() override;

    /// Advances the clock too.
    void Poll(float realSeconds) override;
    bool IsBusy() const override;
    /// The tests play every frame themselves.
    float SecondsUntilDue() const override { return std::numeric_limits<float>::infinity(); }
    /// Forgets the callbacks of a game whose process has ended, so that the next one can use the same world.
    void EndProcess();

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

    CallQueue later;
    FakeClock clock;
    FakeFiles files;
    FakeHttp http;
    FakeCloud cloud{http, later};
    FakeAds ads{later};
    FakeConsent consent{later};
    FakeAnalytics analytics;
    FakeCrashes crashes;
    FakeDevice device;
    FakeHaptics haptics;
    FakeNotifications notifications;
    FakePush push{later};
    FakeShare share{later};
    FakeReview review{later};
};

} // namespace pennaro
