/*
 * Turns one consent status into the keys and value types that each mediation network is given; the
 * number that opens an entry selects the network.
 */
#include "services/ads/network_consents.h"

namespace pennaro {

std::vector<NetworkConsent> NetworkConsents(ConsentStatus status)
{
    // Any other status counts as a refusal; ccpa_status and do_not_sell carry the inverted value.
    const bool consent = status == ConsentStatus::obtained;
    return {
        {1, "gdpr_status", consent},
        {1, "gdpr_message_version", "v1.0.0"},
        {1, "ccpa_status", !consent},
        {2, "has_user_consent", consent},
        {2, "do_not_sell", !consent},
        {3, "consent", consent},
        {4, "gdpr.consent", consent},
        {4, "privacy.consent", consent},
        {5, "gdpr_consent", consent ? 1 : 0},
        {5, "personalised_ads_consent", consent ? 1 : 0},
        {6, "gdpr_consent_available", consent ? "true" : "false"},
        {6, "gdpr", consent ? "1" : "0"},
    };
}

} // namespace pennaro
