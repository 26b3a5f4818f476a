/*
 * Counts down in its own one-second ticks, reading the device clock only when a day starts.
 */
#include "meta/rewards/watch_video_timer.h"

#include "data/device_clock.h"
#include "shell/clock/countdown_text.h"

namespace pennaro {

void WatchVideoTimer::StartDay()
{
    currentTime = Utilities::GetDateTimeNow().unixSeconds;
    endDay = NextUtcMidnight(currentTime);
    ShowRemainingTime();
}

void WatchVideoTimer::OnFrame(float seconds)
{
    if (!oneSec.Tick(seconds))
        return;
    // At midnight the clock is read again, which drops any drift and sets the next end.
    if (++currentTime >= endDay)
        StartDay();
    else
        ShowRemainingTime();
}

void WatchVideoTimer::ShowRemainingTime()
{
    SetText(HoursMinutesAndSeconds(endDay - currentTime));
}

} // namespace pennaro
