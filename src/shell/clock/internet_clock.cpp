/*
 * Keeps a clock based on a web time service and runs the daily changes from it. GetInternetTime
 * starts one RequestTime at a time. An answer sets the clock, checks the day and starts
 * PassMidnights, which repeats the check at each UTC midnight; without an answer,
 * ProbeConnectivity finds out whether the network or only the service failed. Each outcome is
 * announced through takeInternetTime after the state has been updated.
 */
#include "data/content_queries.h"
#include "data/device_clock.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "engine/core/strings.h"
#include "engine/tasks/waits.h"
#include "services/analytics/events_manager.h"
#include "shell/clock/day_change.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/web.h"

namespace pennaro {
namespace {

std::optional<std::int32_t> ReadUnixTime(const HttpResponse& response)
{
    const std::string_view body = response.body;
    // For a body of nothing but blanks, find_last_not_of returns npos, and npos + 1 wraps to 0,
    // which gives an empty view.
    const auto digits = body.substr(0, body.find_last_not_of(" \r\n") + 1);
    return response.Succeeded() ? ParseNumber<std::int32_t>(digits) : std::nullopt;
}

/// A run stays for as long as one of its own questions is on screen; a level question holds nothing up.
void EndChampionsDay(LevelsDataBase& database)
{
    database.championQuestionSolvedDay = 0;
    const auto menu = MainMenuController::instance;
    const bool isRunOnScreen = menu && menu->isChampionEnter && menu->IsScreenShown(Screens::gamePlay);
    if (database.championObject && isRunOnScreen)
        database.championObject->needsToDelete = true;
    else
        database.championObject = nullptr;
}

} // namespace

// Adds the device time elapsed since the answer. If the service said 1000 when the device read
// 5000, a device time of 5060 gives 1060.
std::int64_t GameHelper::InternetNow() const
{
    return currentDate.value_or(DateTime()).unixSeconds + Utilities::GetDateTimeNow().unixSeconds - deltaDistance;
}

void GameHelper::GetInternetTime()
{
    // The flag is set and tested in one step, and RequestTime clears it at its end, so calls made
    // meanwhile are ignored.
    if (!std::exchange(isInInternetProcces, true))
        StartTask(RequestTime());
}

Task GameHelper::RequestTime()
{
    // What an older probe finds is of no interest any more: this request ends with a verdict of its own.
    probe.Stop();
    // A loop left over from an earlier answer would run beside the new one and announce each
    // midnight twice.
    midnight.Stop();
    internetState = InternetState::noInternet;
    const auto request = Utilities::FetchWebAddress(FireStoreData::Instance().timerURL);
    const HttpResponse response = co_await request;
    if (const auto time = ReadUnixTime(response)) {
        internetState = InternetState::yesApi;
        currentDate = DateTime{*time, 0};
        // Must be read together with the answer, as InternetNow measures from this pair.
        deltaDistance = Utilities::GetDateTimeNow().unixSeconds;
        HandleDailyRewardAndDayPass(*currentDate);
        takeInternetTime.Emit();
        midnight = StartTask(PassMidnights());
    } else {
        probe = StartTask(ProbeConnectivity());
    }
    isInInternetProcces = false;
}

Task GameHelper::ProbeConnectivity()
{
    const auto request = Utilities::FetchWebAddress(connectivityProbeUrl);
    const HttpResponse response = co_await request;
    internetState = response.Succeeded() ? InternetState::noApiYeaInternet : InternetState::noInternet;
    EventsManager::LogEventWithLanguageParameter(response.Succeeded() ? EventsManager::EventAPIClockFailInternetSuccess
                                                                      : EventsManager::EventAPIClockFailInternetFail);
    takeInternetTime.Emit();
}

/// The day changes on every screen, and the timers that listen to the clock follow it.
Task GameHelper::PassMidnights()
{
    for (;;) {
        const DateTime now{InternetNow(), 0};
        co_await Seconds(static_cast<float>(kSecondsPerDay - now.SecondOfDay()));
        // Read afresh, because the wait can end well after midnight; CheckDay copes with several
        // days having passed.
        HandleDailyRewardAndDayPass({InternetNow(), 0});
        takeInternetTime.Emit();
    }
}

void GameHelper::HandleDailyRewardAndDayPass(DateTime today)
{
    GameData& player = GameData::Instance();
    const DayCheck check = CheckDay({player.dayOfYear, player.year, player.dailyRewardDays}, today);
    player.dayOfYear = check.record.dayOfYear;
    player.year = check.record.year;
    player.dailyRewardDays = check.record.dailyRewardDays;
    // Only ever raised here, so a second check on the same day does not withdraw a reward that is
    // still to be shown.
    isNeedToShowDailyPopup = isNeedToShowDailyPopup || check.isRewardDue;
    if (check.isNewDay)
        EndChampionsDay(*Utilities::GetCurrentDataBase());
}

} // namespace pennaro
