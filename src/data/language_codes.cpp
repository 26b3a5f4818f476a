/*
 * Maps between the saved language index, the device's language and the codes in kLanguageCodes,
 * falling back to index 0 in both directions.
 */
#include "data/language_codes.h"

#include "data/game_data.h"
#include "platform/device.h"
#include "platform/platform.h"

#include <algorithm>

namespace pennaro::Utilities {

std::string_view GetCurrentLangString()
{
    constexpr std::size_t kCodesKnownToServer = 11;
    // A negative index becomes a huge unsigned one, so the single comparison below catches it as
    // well.
    const auto language = static_cast<std::size_t>(GameData::Instance().currentLanguage);
    return kLanguageCodes[language < kCodesKnownToServer ? language : 0];
}

int GetPlayerPhoneSystemLanguage()
{
    const auto* code = std::ranges::find(kLanguageCodes, ThePlatform().Machine().Info().systemLanguage);
    return code == kLanguageCodes.end() ? 0 : static_cast<int>(code - kLanguageCodes.begin());
}

} // namespace pennaro::Utilities
