#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pennaro {

enum class ConsentStatus { unknown, notRequired, required, obtained };

/// One value of a mediation network's consent call.
struct NetworkConsent {
    /// From 1.
    int network = 0;
    std::string name;
    std::variant<bool, int, std::string> value;

    bool operator==(const NetworkConsent&) const = default;
};

/// The consent service, and the mediation networks that must hear its outcome. Callbacks run in a later frame.
class AdConsent {
public:
    using Error = std::optional<std::string>;
    using Callback = std::function<void(const Error&)>;

    virtual ~AdConsent() = default;

    virtual void Update(Callback onDone) = 0;
    virtual void ShowFormIfRequired(Callback onDismissed) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void TellNetworks(const std::vector<NetworkConsent>& values) = 0;
};

} // namespace pennaro
