#include "shell/web.h"

#include "data/game_consts.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/game_helper.h"

namespace pennaro::Utilities {

Pending<HttpResponse> Fetch(std::string url)
{
    Pending<HttpResponse> response;
    if (IsWebAddress(url))
        ThePlatform().Http().Send({.url = std::move(url)}, response.Resolver());
    else
        response.Resolver()({.error = "not a web address"});
    return response;
}

void OpenURL(std::string_view url)
{
    if (!IsWebAddress(url)) {
        Log::Warning("A link that is not a web address was not opened");
        return;
    }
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
