#include "support/tour.h"

#include "engine/markup/values.h"
#include "localisation/rows.h"

#include <algorithm>

namespace pennaro {

Tour::Tour()
{
    if (const char* code = std::getenv("PENNARO_LANGUAGE")) {
        const auto codes = Languagecontroller::language_code.Entries();
        player.language = GameLanguage(std::ranges::find(codes, code) - codes.begin());
        player.platform.device.info.systemLanguage = Languagecontroller::language_code[player.language];
    }
    if (const char* size = std::getenv("PENNARO_SIZE"))
        ReadValue(size, player.screenSize);
}

void Tour::Look(const std::string& name, Player::Duration settling)
{
    player.Wait(settling);
    if (const char* folder = std::getenv("PENNARO_SCREENSHOTS"))
        player.Screenshot(std::string(folder) + '/' + name + ".png");
}

} // namespace pennaro
