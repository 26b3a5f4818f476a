#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pennaro {

struct DeviceInfo {
    std::string uniqueId;
    std::string model;
    std::string name;
    std::string osVersion;
    /// Two lower-case letters, such as "fr".
    std::string systemLanguage;
    std::string appVersion;
    std::string applicationId;
    /// None where there is no Android.
    std::optional<int> androidApiLevel;
};

/// What the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual void MatchFrameRateToDisplay() = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
    /// In the system browser.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual bool IsAppInstalled(std::string_view packageId) = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void AskForPermission(std::string_view permission) = 0;
};

} // namespace pennaro
