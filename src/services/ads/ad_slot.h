#pragma once

#include "platform/ads.h"

#include <limits>

namespace pennaro {

/// Keeps one format loaded and fresh.
class AdSlot : public Object {
public:
    /// `subscribe` is handed the events of each ad that loads.
    AdSlot(AdFormat format, std::string unitId, std::function<void(AdSlot&, AdEvents&)> subscribe);

    const AdFormat format;

    /// Null while there is none.
    Ad* Loaded() const { return ad.get(); }
    /// Replaces the ad, unless a load is in flight.
    void Request();
    /// A stale ad is requested anew instead.
    bool CanShow();
    void CountTowardRetry(float seconds);
    /// Only a successful load moves the expiry, so an empty slot can pass it too.
    void RenewIfExpired();
    void Empty() { ad.reset(); }

private:
    void OnLoaded(std::unique_ptr<Ad> loaded);

    std::string unitId;
    std::function<void(AdSlot&, AdEvents&)> subscribe;
    std::unique_ptr<Ad> ad;
    bool isLoading = false;
    bool isNeedToLoadAdsCycle = false;
    float currentTime = 0;
    /// Unix seconds.
    std::int64_t expiredTime = std::numeric_limits<std::int64_t>::max();
};

} // namespace pennaro
