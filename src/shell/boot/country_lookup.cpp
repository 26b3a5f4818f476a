/*
 * Fetches a country code from a configured web address and stores it in GameData, after mapping
 * some codes to the one used for ranking.
 */
#include "shell/boot/country_lookup.h"

#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "engine/core/strings.h"
#include "platform/studio_fields.h"
#include "shell/web.h"

namespace pennaro {
namespace {

/// Some territories are ranked with the country that they belong to.
std::string LeaderboardCountry(const std::string& code)
{
    if (code == "RE" || code == "GP" || code == "YT")
        return "FR";
    // GB, not UK, is the ISO 3166 code.
    if (code == "UK")
        return "GB";
    return code == "AX" ? "FI" : code;
}

} // namespace

Task LookUpCountry()
{
    const auto request = Utilities::FetchWebAddress(FireStoreData::Instance().ipLink);
    const HttpResponse response = co_await request;
    // The length test also turns away an error page sent with a success status; the stored code
    // then stays as it was.
    if (const auto characters = ToCharacters(response.body);
        response.Succeeded() && characters.size() == StudioFields::kCountryCodeLength)
        GameData::Instance().countryCode = LeaderboardCountry(ToUtf8(characters));
}

} // namespace pennaro
