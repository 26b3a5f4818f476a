/*
 * Answers the consent flow from fields that a test sets, and records what the game asks for and
 * tells the networks. Answers go through the call queue, so a callback does not run inside the
 * call that took it.
 */
#pragma once

#include "platform/ad_consent.h"
#include "platform/desktop/call_queue.h"

#include <utility>

namespace pennaro {

class FakeConsent : public AdConsent {
public:
    Error updateError;
    Error formError;
    ConsentStatus status = ConsentStatus::notRequired;
    bool allowsAds = true;
    /// The form then waits for DismissForm.
    bool leavesFormOpen = false;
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
        openForm = std::move(onDismissed);
        if (!leavesFormOpen)
            DismissForm();
    }

    void DismissForm()
    {
        // The exchange empties openForm now, not when the queue runs, so a form shown in between
        // keeps its own callback. formError is read late, so a test can still change it after this
        // call.
        later.Post([this, onDismissed = std::exchange(openForm, {})] { onDismissed(formError); });
    }

    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override { return allowsAds; }
    void TellNetworks(const std::vector<NetworkConsent>& values) override { told = values; }

private:
    CallQueue& later;
    Callback openForm;
};

} // namespace pennaro
