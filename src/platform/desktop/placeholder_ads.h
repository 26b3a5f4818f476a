#pragma once

#include "platform/ads.h"

namespace pennaro {

class CallQueue;
class OverlayPresenter;

/// Fills every request with the placeholder video, which earns nothing.
class PlaceholderAds : public AdSdk {
public:
    PlaceholderAds(OverlayPresenter& overlays, CallQueue& later) : overlays(overlays), later(later) {}

    /// They never come on any other.
    void RaiseEventsOnMainThread() override {}
    void Start(Action onStarted) override;
    void Load(AdFormat format, const std::string& unitId, std::function<void(std::unique_ptr<Ad>)> onDone) override;

private:
    OverlayPresenter& overlays;
    CallQueue& later;
};

} // namespace pennaro
