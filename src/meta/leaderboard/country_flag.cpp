/*
 * Loads a flag sprite by country code and puts it on an image, or logs that a flag is missing, at
 * most once while isAlreadySentFlagEvent stays set.
 */
#include "engine/core/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "services/analytics/events_manager.h"
#include "shell/game_helper.h"

#include <algorithm>

namespace pennaro {
namespace {

bool IsTwoLetters(std::string_view code)
{
    // The code is lowered first, so "US" passes as well as "us", while "u1" and "usa" fail.
    const auto isLetter = [](char each) { return each >= 'a' && each <= 'z'; };
    return code.size() == 2 && std::ranges::all_of(ToLowerAscii(code), isLetter);
}

} // namespace

Task GameHelper::GetCountryFlag(std::string countryCode, Handle<Image> image)
{
    SpriteRef flag;
    // Another player sent the code, so nothing but two letters may become a path.
    if (IsTwoLetters(countryCode)) {
        const auto load = Resources::LoadSpriteAsync("flags/" + countryCode);
        flag = co_await load;
    }

    // A flag that loads while the image handle is empty is neither shown nor logged.
    if (flag && image) {
        image->node.Show();
        image->SetSprite(flag);
    } else if (!flag && !std::exchange(isAlreadySentFlagEvent, true)) {
        EventsManager::LogEventMissingFlag(countryCode);
    }
}

} // namespace pennaro
