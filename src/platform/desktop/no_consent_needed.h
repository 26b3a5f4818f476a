#pragma once

#include "platform/ad_consent.h"
#include "platform/desktop/call_queue.h"

namespace pennaro {

/// The placeholder video involves no ad network, so there is nothing to consent to and nobody to tell.
class NoConsentNeeded : public AdConsent {
public:
    explicit NoConsentNeeded(CallQueue& later) : later(later) {}

    void Update(Callback onDone) override { Succeed(std::move(onDone)); }
    void ShowFormIfRequired(Callback onDismissed) override { Succeed(std::move(onDismissed)); }
    ConsentStatus Status() const override { return ConsentStatus::notRequired; }
    bool CanRequestAds() const override { return true; }
    void TellNetworks(const std::vector<NetworkConsent>& /*values*/) override {}

private:
    void Succeed(Callback onDone)
    {
        later.Post([onDone] { onDone(std::nullopt); });
    }

    CallQueue& later;
};

} // namespace pennaro
