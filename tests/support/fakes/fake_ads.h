#pragma once

#include "platform/ads.h"
#include "platform/desktop/call_queue.h"

#include <map>
#include <set>

namespace pennaro {

/// Loads in the next Poll. A video covers the game in the Poll after Show, and ends in the one after that.
class FakeAds : public AdSdk {
public:
    enum class Viewing { toTheEnd, closedEarly, failsToShow };
    enum class Call { events, canShow, adapterClassName, show };

    /// The formats whose loads succeed.
    std::set<AdFormat> filled{AdFormat::rewarded, AdFormat::interstitial, AdFormat::appOpen};
    /// The formats whose loaded ads say that they cannot be shown.
    std::set<AdFormat> unshowable;
    /// In micro-units; 0 unless set.
    std::map<AdFormat, std::int64_t> prices;
    Viewing viewing = Viewing::toTheEnd;
    /// These calls on an ad throw a std::runtime_error.
    std::set<Call> throwing;

    bool eventsOnMainThread = false;
    bool started = false;
    std::vector<AdFormat> requested;
    std::map<AdFormat, std::string> unitIds;
    std::vector<AdFormat> shown;

    explicit FakeAds(CallQueue& later) : later(later) {}

    void RaiseEventsOnMainThread() override { eventsOnMainThread = true; }
    void Start(Action onStarted) override;
    void Load(AdFormat format, const std::string& unitId, std::function<void(std::unique_ptr<Ad>)> onDone) override;

private:
    class LoadedAd;

    void Begin(AdFormat format, const AdEvents& events, const Action& onRewardEarned);
    void End(const AdEvents& events, const Action& onRewardEarned) const;

    CallQueue& later;
};

} // namespace pennaro
