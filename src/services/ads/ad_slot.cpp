/*
 * Loads one ad at a time for a format and keeps it until it is replaced, emptied or found stale.
 * Request starts a load and OnLoaded takes its result; a failure arms the retry that
 * CountTowardRetry times. Both CanShow and RenewIfExpired compare the clock with the expiry that a
 * successful load sets.
 */
#include "services/ads/ad_slot.h"

#include "data/device_clock.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/ads/ad_wording.h"
#include "services/ads/attempt.h"
#include "services/analytics/events_manager.h"

#include <algorithm>

namespace pennaro {
namespace {

constexpr float timeToLoadAds = 10;
constexpr std::int64_t kAdLife = 55 * kSecondsPerMinute;

} // namespace

AdSlot::AdSlot(AdFormat format, std::string unitId, std::function<void(AdSlot&, AdEvents&)> subscribe)
    : format(format), unitId(std::move(unitId)), subscribe(std::move(subscribe))
{
}

void AdSlot::Request()
{
    // While a load is in flight a further request does nothing; OnLoaded clears the flag, whether
    // or not an ad came.
    if (std::exchange(isLoading, true))
        return;
    isNeedToLoadAdsCycle = false;
    Empty();
    ThePlatform().Ads().Load(format, unitId,
                             WhileAlive(*this, [this](std::unique_ptr<Ad> loaded) { OnLoaded(std::move(loaded)); }));
}

void AdSlot::OnLoaded(std::unique_ptr<Ad> loaded)
{
    isLoading = false;
    ad = std::move(loaded);
    if (!ad) {
        isNeedToLoadAdsCycle = true;
        if (format == AdFormat::rewarded)
            EventsManager::LogEventRewardedFail("general");
        return;
    }
    // If subscribing fails, the retry is armed as for a failed load.
    isNeedToLoadAdsCycle = !Attempt(fmt::format("Exception in {}.Load callback", WordingOf(format).className), [this] {
        subscribe(*this, ad->Events());
        expiredTime = Utilities::GetDateTimeNow().unixSeconds + kAdLife;
    });
}

bool AdSlot::CanShow()
{
    if (!ad || !ad->CanShow())
        return false;
    if (Utilities::GetDateTimeNow().unixSeconds < expiredTime)
        return true;
    Request();
    return false;
}

void AdSlot::CountTowardRetry(float seconds)
{
    if (!isNeedToLoadAdsCycle)
        return;
    // Time adds up only while a retry is armed. The engine is asked to wake for the remainder:
    // after 4 seconds counted, within 6.
    if (currentTime >= timeToLoadAds) {
        Request();
        currentTime = 0;
    }
    currentTime += seconds;
    TheEngine().WakeWithin(std::max(0.0f, timeToLoadAds - currentTime));
}

void AdSlot::RenewIfExpired()
{
    if (Utilities::GetDateTimeNow().unixSeconds <= expiredTime)
        return;
    Request();
    EventsManager::LogEventAdExpired(WordingOf(format).asExpired);
}

} // namespace pennaro
