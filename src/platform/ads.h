#pragma once

#include "engine/core/signal.h"

#include <cstdint>
#include <string>

namespace pennaro {

enum class AdFormat { rewarded, interstitial, appOpen };

struct AdEvents {
    /// In millionths of a currency unit.
    Signal<std::int64_t> paid;
    Signal<> closed;
    Signal<> failedToShow;
};

/// One loaded full-screen ad, good for one showing. Any call may throw; a listener may destroy the ad.
class Ad {
public:
    virtual ~Ad() = default;

    virtual AdEvents& Events() = 0;
    virtual bool CanShow() const = 0;
    /// The mediation adapter that supplied it; may be empty.
    virtual std::string AdapterClassName() const = 0;
    /// From a later frame on, the game is in the background until the ad closes. The callback may be empty.
    virtual void Show(Action onRewardEarned) = 0;
};

/// The advertising SDK. Callbacks run in a later frame.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void RaiseEventsOnMainThread() = 0;
    virtual void Start(Action onStarted) = 0;
    /// Null when the load has failed.
    virtual void Load(AdFormat format, const std::string& unitId, std::function<void(std::unique_ptr<Ad>)> onDone) = 0;
};

} // namespace pennaro
