/*
 * Moves the daily reward on by one day when the calendar is first shown, and pays the coins when
 * the player collects. OnFirstShown sets currentDay and coinAmount, which FillCalendar and
 * CollectReward then rely on.
 */
#include "meta/rewards/pop_up_daily_rewards.h"

#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "data/game_consts.h"
#include "data/game_data.h"
#include "engine/widgets/text.h"
#include "meta/rewards/calendar_day.h"
#include "services/analytics/events_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kSecondsUntilClosing = 2.3f;

/// The day change restarts a finished cycle, but cannot do so between two calendars that wait in the queue.
int DayAfter(int day)
{
    // Day 0 leads to 1, and so does the last day or a value out of range.
    return day >= 0 && day < GameConsts::DAILY_REWARD_DAYS ? day + 1 : 1;
}

int CoinsOfDay(int day)
{
    // Days count from 1 and the list from 0. at() throws if the list is shorter than the calendar.
    return FireStoreData::Instance().dailyRewards.at(static_cast<std::size_t>(day - 1));
}

} // namespace

PopUpDailyRewards::PopUpDailyRewards(Binding& binding) : PopUp(binding), title(Widget<Text>("title"))
{
    // Pages are added in day order, so day n is found at index n - 1.
    for (int day = 1; day <= GameConsts::DAILY_REWARD_DAYS; ++day)
        days.push_back(Widget<CalendarDay>("day" + std::to_string(day)));
    OnClick("collect", [this, button = Widget<Button>("collect")] { CollectReward(*button); });
}

void PopUpDailyRewards::OnFirstShown()
{
    GameData& record = GameData::Instance();
    currentDay = record.dailyRewardDays = DayAfter(record.dailyRewardDays);
    coinAmount = CoinsOfDay(currentDay);
    if (!record.isFinishTutorial)
        ClearBackdrop();
    EventsManager::LogEventDailyReward(currentDay);
    ShowDayName(*title, currentDay);
    FillCalendar();
}

void PopUpDailyRewards::FillCalendar() const
{
    for (int day = 1; const Handle<CalendarDay>& page : days) {
        page->Fill(day, CoinsOfDay(day));
        // On day 3, pages 1 and 2 are past, 3 is today, and later ones keep their template look.
        if (day < currentDay)
            page->ShowAsPast();
        else if (day == currentDay)
            page->ShowAsToday();
        ++day;
    }
}

void PopUpDailyRewards::CollectReward(Button& button)
{
    // The dialog stays up for another 2.3 seconds, in which a second tap would pay again.
    button.SetInteractable(false);
    MainMenuController::instance->GrantCoins(coinAmount);
    SoundController::Play("social_media_reward");
    StartTask(Utilities::WaitFunction(kSecondsUntilClosing, [this] { ClosePopUp(); }));

    const CalendarDay& today = *days.at(static_cast<std::size_t>(currentDay - 1));
    today.TearOff();
    // The effect hangs under the dialog, not the page, so the page's place is passed on in canvas
    // coordinates.
    paperPrefab.Instantiate(node).SetCanvasPosition(today.node.CanvasPosition());
}

} // namespace pennaro
