#pragma once

// The player's coins and hints. Amounts can come from outside, so a total stops at its limit instead of wrapping.
namespace pennaro {

int SaturatingSum(int first, int second);
int SaturatingProduct(int first, int second);

void AddCoins(int amount);
void AddFreeHints(int amount);

/// Takes the coins and counts them as spent; with too few, nothing changes.
[[nodiscard]] bool TrySpendCoins(int price);

} // namespace pennaro
