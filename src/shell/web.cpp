/*
 * Passes an address on to the network or the system browser only if IsWebAddress accepts it.
 */
#include "shell/web.h"

#include "data/game_consts.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/fetch.h"
#include "shell/game_helper.h"

namespace pennaro::Utilities {

Pending<HttpResponse> FetchWebAddress(std::string url)
{
    if (IsWebAddress(url))
        return Fetch(std::move(url));
    // Resolved before it is returned, so the caller finds the refusal in the response's error and
    // needs no separate case for it.
    Pending<HttpResponse> refusal;
    refusal.Resolver()({.error = "not a web address"});
    return refusal;
}

void OpenURL(std::string_view url)
{
    if (!IsWebAddress(url)) {
        Log::Warning("A link that is not a web address was not opened");
        return;
    }
    // Set before the browser opens, so that it already stands when the app loses the screen.
    GameHelper::instance->pauseFromAds = true;
    ThePlatform().Machine().OpenUrl(url);
}

void OpenTermOfUse()
{
    OpenURL(GameConsts::TERMS_OF_USE);
}

void OpenPrivacyPolicy()
{
    OpenURL(GameConsts::PRIVACY_POLICY);
}

} // namespace pennaro::Utilities
