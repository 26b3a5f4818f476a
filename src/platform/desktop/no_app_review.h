#pragma once

#include "platform/app_review.h"
#include "platform/desktop/call_queue.h"

namespace pennaro {

/// A desktop has no app store to review in.
class NoAppReview : public AppReview {
public:
    explicit NoAppReview(CallQueue& later) : later(later) {}

    void RequestFlow(std::function<void(std::optional<Flow>)> onDone) override
    {
        later.Post([onDone] { onDone(std::nullopt); });
    }

    void LaunchFlow(const Flow& /*flow*/, std::function<void(bool)> onDone) override
    {
        later.Post([onDone] { onDone(false); });
    }

private:
    CallQueue& later;
};

} // namespace pennaro
