#pragma once

#include "engine/core/signal.h"
#include "platform/ads.h"

namespace pennaro::AdsManager {

inline constexpr float kNoPrice = -1;

/// What the format's last paid event in this process was worth, in currency units.
float& LastPrice(AdFormat format);

/// Shows the best-paying ad that is ready. The reward comes at the end of a later frame, and never for a video that is
/// closed early or fails to show. Either action may be empty; one that touches a screen must check that it still
/// exists.
void ShowRewardedAd(Action actionGetReward, Action actionNoAds = {});

} // namespace pennaro::AdsManager
