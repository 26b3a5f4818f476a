/*
 * Answers for the machine through SDL, the launcher and the desktop entries on disk. Copying and
 * opening return nothing to the caller, so their failures end as warnings in the log.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/core/log.h"
#include "engine/resources/asset_files.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/user_folders.h"
#include "platform/http_client.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>

namespace pennaro {
namespace {

/// What the browser is handed for an address; none for one that must not be opened.
std::optional<std::string> PageFor(std::string_view url)
{
    // Matched to the letter: with a query or a closing slash the address falls through to the web
    // check below.
    if (url == "https://www.pennaro.example/terms")
        return AssetFiles::Find("pages/terms.html");
    if (url == "https://www.pennaro.example/privacy")
        return AssetFiles::Find("pages/privacy.html");
    return IsWebAddress(url) ? std::optional(std::string(url)) : std::nullopt;
}

} // namespace

void DesktopDevice::KeepScreenAwake()
{
    SDL_DisableScreenSaver();
}

void DesktopDevice::CopyToClipboard(std::string_view text)
{
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void DesktopDevice::OpenUrl(std::string_view url)
{
    const std::optional<std::string> page = PageFor(url);
    if (!page || !launcher.Start({"xdg-open", *page}))
        Log::Warning("Cannot open {}", url);
}

bool DesktopDevice::IsAppInstalled(std::string_view packageId)
{
    // A slash would take the look-up out of the applications folders.
    if (packageId.find('/') != std::string_view::npos)
        return false;
    // For the id "org.game" this looks for "applications/org.game.desktop" in one shared folder
    // after the other and stops at the first hit.
    return std::ranges::any_of(SharedDataFolders(), [packageId](const std::string& folder) {
        return access(fmt::format("{}/applications/{}.desktop", folder, packageId).c_str(), F_OK) == 0;
    });
}

} // namespace pennaro
