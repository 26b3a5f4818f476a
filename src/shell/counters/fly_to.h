#pragma once

#include "engine/markup/instantiate.h"

#include <cstdint>

// Rewards flying to their counters. The stored totals have changed already; this is only the show.
namespace pennaro::Utilities {

/// What each of the coins of a reward carries.
std::vector<std::int64_t> CoinShares(std::int64_t amount);

void Animation(const Prefab& coin, const Node& start, Node& parent, const Node& target, std::int64_t amount);
void StarAnimation(const Prefab& star, const Node& start, Node& parent, const Node& target, std::int64_t amount);

} // namespace pennaro::Utilities
