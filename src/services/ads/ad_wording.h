/*
 * Holds the fixed words for each ad format in one table, so that the code for loading and showing
 * need not branch on the format. WordingOf picks the row; the views point at string literals and
 * stay valid for the whole run.
 */
#pragma once

#include "platform/ads.h"

#include <string_view>

namespace pennaro {

/// What the log and the analytics call one ad format.
struct AdWording {
    // Used by AdSlot to name the failing callback, as in "Exception in RewardedAd.Load callback".
    std::string_view className;
    std::string_view inLog;
    // Not interchangeable with the other names: an interstitial is "inter" here but "interstitial"
    // in inLog and asExpired.
    std::string_view asSource;
    std::string_view asExpired;
    std::string_view rewardError;
    std::string_view sourceError;
};

constexpr AdWording WordingOf(AdFormat format)
{
    if (format == AdFormat::rewarded)
        return {.className = "RewardedAd",
                .inLog = "rewarded",
                .asSource = "rewarded",
                .asExpired = "rewarded",
                .rewardError = "Error in rewarded ad callback",
                .sourceError = "Error logging ad source"};
    if (format == AdFormat::interstitial)
        return {.className = "InterstitialAd",
                .inLog = "interstitial",
                .asSource = "inter",
                .asExpired = "interstitial",
                .rewardError = "Error in interstitial callback",
                .sourceError = "Error logging interstitial ad source"};
    // Whatever is neither rewarded nor interstitial gets the app open words.
    return {.className = "AppOpenAd",
            .inLog = "AppOpen",
            .asSource = "open",
            .asExpired = "app_open",
            .rewardError = "Error in AppOpen callback",
            .sourceError = "Error logging AppOpen ad source"};
}

} // namespace pennaro
