#pragma once

namespace pennaro {

class AdConsent;
class AdSdk;
class Analytics;
class AppReview;
class Clock;
class Cloud;
class CrashReporter;
class Device;
class FileSystem;
class Haptics;
class HttpClient;
class LocalNotifications;
class PushMessages;
class ShareSheet;

/// Every outside service. A port implements these and nothing else.
class Platform {
public:
    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    /// Delivers the callbacks that have fallen due. Called before every frame, in the background too.
    virtual void Poll(float realSeconds) = 0;
    /// Whether something is under way that wants Poll soon, so that the loop must not rest.
    virtual bool IsBusy() const = 0;
    /// How long Poll may wait when nothing is busy, in real seconds; infinite when nothing falls due by time alone.
    virtual float SecondsUntilDue() const = 0;

    virtual AdConsent& Consent() = 0;
    virtual AdSdk& Ads() = 0;
    virtual Analytics& Events() = 0;
    virtual AppReview& Review() = 0;
    virtual Clock& Time() = 0;
    virtual Cloud& Database() = 0;
    virtual CrashReporter& Crashes() = 0;
    virtual Device& Machine() = 0;
    virtual FileSystem& Files() = 0;
    virtual Haptics& Vibration() = 0;
    virtual HttpClient& Http() = 0;
    virtual LocalNotifications& Notifications() = 0;
    virtual PushMessages& Push() = 0;
    virtual ShareSheet& Sharing() = 0;
};

/// There is one at a time, and it outlives the engine.
Platform& ThePlatform();

} // namespace pennaro
