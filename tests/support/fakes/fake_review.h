/*
 * Grants or refuses review flows as the test's fields say, and records the requests and launches.
 * Both answers arrive through the call queue.
 */
#pragma once

#include "platform/app_review.h"
#include "platform/desktop/call_queue.h"

namespace pennaro {

class FakeReview : public AppReview {
public:
    /// What a request is answered with.
    std::optional<Flow> flow = "review";
    bool launchSucceeds = true;
    int requests = 0;
    std::vector<Flow> launched;

    explicit FakeReview(CallQueue& later) : later(later) {}

    void RequestFlow(std::function<void(std::optional<Flow>)> onDone) override
    {
        ++requests;
        // The field is read when the queue runs, so a test can still change the answer after the
        // request.
        later.Post([this, onDone] { onDone(flow); });
    }

    void LaunchFlow(const Flow& requested, std::function<void(bool)> onDone) override
    {
        launched.push_back(requested);
        later.Post([this, onDone] { onDone(launchSucceeds); });
    }

private:
    CallQueue& later;
};

} // namespace pennaro
