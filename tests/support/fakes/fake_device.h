/*
 * Describes a made-up device through fields that a test may change, and records what the game does
 * to it: the addresses it opens, the text it copies, the permissions it asks for. Nothing here
 * reaches the real machine.
 */
#pragma once

#include "platform/device.h"

#include <set>
#include <vector>

namespace pennaro {

class FakeDevice : public Device {
public:
    DeviceInfo info{.uniqueId = "0123456789abcdef0123456789abcdef",
                    .model = "Test model",
                    .name = "Test device",
                    .osVersion = "Test OS 1.0",
                    .systemLanguage = "en",
                    .appVersion = "1.31.0",
                    .applicationId = "com.pennaro.raduvu"};
    std::set<std::string> installedApps;
    std::vector<std::string> openedUrls;
    std::set<std::string> permissions;
    // Asking grants nothing: HasPermission stays false until the test itself adds the name to
    // permissions.
    std::vector<std::string> permissionsAskedFor;
    std::string clipboard;
    bool matchesDisplayRate = false;
    bool staysAwake = false;

    const DeviceInfo& Info() const override { return info; }
    void MatchFrameRateToDisplay() override { matchesDisplayRate = true; }
    void KeepScreenAwake() override { staysAwake = true; }
    void CopyToClipboard(std::string_view text) override { clipboard = text; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    // The set compares by std::string, so the view has to be turned into one before the lookup.
    bool IsAppInstalled(std::string_view packageId) override { return installedApps.contains(std::string(packageId)); }
    bool HasPermission(std::string_view name) const override { return permissions.contains(std::string(name)); }
    void AskForPermission(std::string_view name) override { permissionsAskedFor.emplace_back(name); }
};

} // namespace pennaro
