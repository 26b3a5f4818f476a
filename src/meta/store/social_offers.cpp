/*
 * Keeps the fixed table of what each offer pays and which flag records it, and sorts the rows'
 * keys separately. The sorting looks at the links alone and does not check that a key has an
 * offer.
 */
#include "meta/store/social_offers.h"

#include "services/analytics/event_names.h"

#include <algorithm>
#include <array>

namespace pennaro {
namespace {

using namespace EventsManager;
using enum SocialOffer::Deed;

constexpr std::array<SocialOffer, 5> kOffers{{
    {"facebook", follow, &GameData::isFacebookPrizeCollect, 100, EventClickFacebook, "social_media_reward"},
    {"instagram", follow, &GameData::isInstagramPrizeCollect, 100, EventClickInstagram, "social_media_reward"},
    {"tiktok", follow, &GameData::isTikTokPrizeCollect, 100, EventClickTikTok, "social_media_reward"},
    {"youtube", follow, &GameData::isYoutubePrizeCollect, 100, EventClickYoutube, "social_media_reward"},
    {"whatsapp", share, &GameData::isWhatsAppPrizeCollect, 200, EventClickWhatsapp, "get_prize"},
}};

constexpr std::array<std::string_view, 3> kLeadingKeys{"whatsapp", "facebook", "instagram"};

} // namespace

std::span<const SocialOffer> SocialOffers()
{
    return kOffers;
}

std::vector<std::string> ArrangeSocialOrder(const OrderedMap<std::string>& socialLinks)
{
    std::vector<std::string> keys;
    for (const auto& [key, address] : socialLinks)
        keys.push_back(key);
    // Keys sort by their place in the leading list, and all others share its end and keep their
    // order. So youtube, facebook, tiktok, whatsapp becomes whatsapp, facebook, youtube, tiktok.
    std::ranges::stable_sort(keys, {}, [](std::string_view key) { return std::ranges::find(kLeadingKeys, key); });
    return keys;
}

} // namespace pennaro
