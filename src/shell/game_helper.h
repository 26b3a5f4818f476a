#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "platform/clock.h"

namespace pennaro {

class Image;

enum class InternetState {
    /// The time service answered: the internet clock is valid.
    yesApi = 1,
    /// Only the connectivity probe answered.
    noApiYeaInternet = 2,
    /// Nothing answered, or a time request is running.
    noInternet = 3,
};

/// The app-wide services: the internet clock, the day change, the return from the background and the run's flags.
class GameHelper : public Component {
public:
    explicit GameHelper(Binding& binding);

    static inline Handle<GameHelper> instance;

    /// Once in a process, when the loading has ended.
    void InitGameHelper();
    /// Asks the time service, unless a request is running.
    void GetInternetTime();
    /// In Unix seconds; meaningful while the state is `yesApi`.
    std::int64_t InternetNow() const;
    /// Drops a champions run that a day change has marked.
    static void CheckDeleteChampion();

    // Defined with the leaderboards.
    /// Posts the player's scores or, for a player without a name, only brings the period ids up to date.
    static void UpdateLeaderBoard();
    /// Shows the flag in the image once it has loaded. The first code without one in a process is reported.
    Task GetCountryFlag(std::string countryCode, Handle<Image> image);

    InternetState internetState = InternetState::noInternet;
    /// The server's time as last received, and the device's Unix time at that moment.
    std::optional<DateTime> currentDate;
    std::int64_t deltaDistance = 0;
    /// After every time request, and on every return from a trip that the game itself caused.
    Signal<> takeInternetTime;

    /// The coming trip to the background is the game's own: a video, a link or a share.
    bool pauseFromAds = false;
    bool isStartSessionMainMenu = false;
    bool isGameInit = false;
    bool isFirstSession = false;
    bool isNeedToShowDailyPopup = false;
    bool isNeedToOpenNotification = false;
    bool isFingerTutorial = false;
    bool isAlreadySentFlagEvent = false;

    /// Blocks the whole screen behind a spinner.
    Handle<Node> loadingHelper = Widget("loadingHelper");
    /// Stays over every screen while the progress cannot be saved.
    Handle<Node> saveFailureNotice = Widget("saveFailureNotice");
    /// The dark backdrop of the first-run finger.
    Handle<Node> bannerBGDark = Widget("bannerBGDark");
    SpriteRef shareTexture = Value<SpriteRef>("shareTexture");
    /// A page that answers whenever the network does; asked when the time service fails.
    std::string connectivityProbeUrl = Value<std::string>("connectivityProbeUrl");

protected:
    void OnFirstShown() override;
    void OnFrame(float seconds) override;
    void OnResume() override;

private:
    Task RequestTime();
    Task ProbeConnectivity();
    Task PassMidnights();
    void HandleDailyRewardAndDayPass(DateTime today);
    void RetentionNotifications();
    void ResendedNotifications() const;
    static void CancelNotificationsFromBar();

    static constexpr float notificationResendTimeSec = 900;
    float notificationCoolDown = notificationResendTimeSec;
    bool isInInternetProcces = false;
    TaskHandle probe;
    TaskHandle midnight;
};

} // namespace pennaro
