#pragma once

#include "platform/device.h"

namespace pennaro {

class Launcher;

class DesktopDevice : public Device {
public:
    DesktopDevice(DeviceInfo info, Launcher& launcher) : info(std::move(info)), launcher(launcher) {}

    const DeviceInfo& Info() const override { return info; }
    /// The window always draws in step with its display.
    void MatchFrameRateToDisplay() override {}
    void KeepScreenAwake() override;
    void CopyToClipboard(std::string_view text) override;
    /// Web addresses only. Those of the terms and the privacy policy open the pages that ship with the game.
    void OpenUrl(std::string_view url) override;
    /// Whether there is a desktop entry of that id.
    bool IsAppInstalled(std::string_view packageId) override;
    /// A desktop program needs none.
    bool HasPermission(std::string_view /*permission*/) const override { return true; }
    void AskForPermission(std::string_view /*permission*/) override {}

private:
    DeviceInfo info;
    Launcher& launcher;
};

} // namespace pennaro
