#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pennaro {

/// The app store's in-app review. Callbacks run in a later frame.
class AppReview {
public:
    using Flow = std::string;

    virtual ~AppReview() = default;

    /// None when a review cannot start.
    virtual void RequestFlow(std::function<void(std::optional<Flow>)> onDone) = 0;
    virtual void LaunchFlow(const Flow& flow, std::function<void(bool succeeded)> onDone) = 0;
};

} // namespace pennaro
