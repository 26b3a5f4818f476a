/*
 * Changes the player's coins and free hints in the shared GameData, computing in 64 bits and
 * clamping the result to the range of int.
 */
#include "data/wallet.h"

#include "data/game_data.h"

#include <algorithm>

namespace pennaro {
namespace {

// For example, 2147483000 + 1000 makes 2147484000, which comes back as 2147483647.
int Saturated(std::int64_t total)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max()));
}

} // namespace

int SaturatingSum(int first, int second)
{
    return Saturated(std::int64_t{first} + second);
}

int SaturatingProduct(int first, int second)
{
    return Saturated(std::int64_t{first} * second);
}

void AddCoins(int amount)
{
    GameData& player = GameData::Instance();
    player.coins = SaturatingSum(player.coins, amount);
}

void AddFreeHints(int amount)
{
    GameData& player = GameData::Instance();
    player.freeHintsAmount = SaturatingSum(player.freeHintsAmount, amount);
}

bool TrySpendCoins(int price)
{
    GameData& player = GameData::Instance();
    if (player.coins < price)
        return false;
    // Only a negative price can take this past the range of int.
    player.coins = Saturated(std::int64_t{player.coins} - price);
    player.totalCoinsSpend = SaturatingSum(player.totalCoinsSpend, price);
    return true;
}

} // namespace pennaro
