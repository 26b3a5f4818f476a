#pragma once

#include "platform/ad_consent.h"
#include "platform/desktop/call_queue.h"

namespace pennaro {

class FakeConsent : public AdConsent {
public:
    Error updateError;
    Error formError;
    ConsentStatus status = ConsentStatus::notRequired;
    bool allowsAds = true;
    int formRequests = 0;
    std::vector<NetworkConsent> told;

    explicit FakeConsent(CallQueue& later) : later(later) {}

    void Update(Callback onDone) override
    {
        later.Post([this, onDone] { onDone(updateError); });
    }

    void ShowFormIfRequired(Callback onDismissed) override
    {
        ++formRequests;
        later.Post([this, onDismissed] { onDismissed(formError); });
    }

    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override { return allowsAds; }
    void TellNetworks(const std::vector<NetworkConsent>& values) override { told = values; }

private:
    CallQueue& later;
};

} // namespace pennaro
