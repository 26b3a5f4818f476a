#include "data/settings_checks.h"

#include "data/fire_store_data.h"
#include "data/game_consts.h"
#include "engine/core/log.h"

#include <algorithm>

namespace pennaro {
namespace {

bool IsPositive(int number)
{
    return number > 0;
}

/// A price or a reward below nothing would pay the player for spending, or take coins for a prize.
bool IsNotNegative(int coins)
{
    return coins >= 0;
}

bool CoversTheCycle(const std::vector<int>& rewards)
{
    return std::ssize(rewards) >= GameConsts::DAILY_REWARD_DAYS && std::ranges::all_of(rewards, IsNotNegative);
}

bool IsRange(const OrderedMap<int>& amounts)
{
    const int* min = amounts.Find("min");
    const int* max = amounts.Find("max");
    return min && max && IsNotNegative(*min) && *min <= *max;
}

} // namespace

void KeepUsableSettings(FireStoreData& settings, const FireStoreData& previous)
{
    const auto require = [&](std::string_view name, auto field, auto isUsable) {
        if (isUsable(settings.*field))
            return;
        Log::Warning("The setting {} is unusable and keeps its previous value", name);
        settings.*field = previous.*field;
    };
    require("minToHeartsRefill", &FireStoreData::minToHeartsRefill, IsPositive);
    require("championsQuizQuestionsAmount", &FireStoreData::championsQuizQuestionsAmount, IsPositive);
    require("championsQuizExtraQuestionsAmount", &FireStoreData::championsQuizExtraQuestionsAmount, IsPositive);
    require("dailyRewards", &FireStoreData::dailyRewards, CoversTheCycle);
    require("prizeAmount", &FireStoreData::prizeAmount, IsRange);
    require("multiplePrize", &FireStoreData::multiplePrize, IsNotNegative);
    require("hintCost", &FireStoreData::hintCost, IsNotNegative);
    require("levelCompleteReward", &FireStoreData::levelCompleteReward, IsNotNegative);
    require("championsQuizExtraQuestionsPrice", &FireStoreData::championsQuizExtraQuestionsPrice, IsNotNegative);
    // A wait below nothing would hand out a free spin every time, as a negative price hands out coins.
    require("spinHoursInterval", &FireStoreData::spinHoursInterval, IsNotNegative);
}

} // namespace pennaro
