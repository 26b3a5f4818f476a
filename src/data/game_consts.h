#pragma once

#include <string_view>

namespace pennaro::GameConsts {

/// The hearts of a new question.
inline constexpr int LIFE_NUM = 5;
/// The most hearts a question holds, and what a champions run starts with.
inline constexpr int LIFE_NUM_VIP = 8;
/// A larger reward is shared out among this many flying coins.
inline constexpr int MAX_ANIM_AMOUNT = 18;
inline constexpr int DAILY_REWARD_DAYS = 10;

inline constexpr float REFERENCE_RESOLUTION_WIDTH = 1080;
inline constexpr float REFERENCE_RESOLUTION_HEIGHT = 1920;

inline constexpr std::string_view TERMS_OF_USE = "https://www.pennaro.example/terms";
inline constexpr std::string_view PRIVACY_POLICY = "https://www.pennaro.example/privacy";

} // namespace pennaro::GameConsts
