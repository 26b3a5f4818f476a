/*
 * Asks the device whether the app with the given bundle is installed.
 */
#pragma once

#include "platform/device.h"
#include "platform/platform.h"

namespace pennaro::GetAppInfo {

inline bool CheckInstalledApp(std::string_view bundle)
{
    return ThePlatform().Machine().IsAppInstalled(bundle);
}

} // namespace pennaro::GetAppInfo
