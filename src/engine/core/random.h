#pragma once

#include <cstddef>
#include <cstdint>

/// The game's one source of chance, seeded by whoever starts the engine.
namespace pennaro::Random {

void Seed(std::uint64_t seed);

/// Uniform, both ends included.
int Between(int lowest, int highest);
float Between(float lowest, float highest);

/// Uniform in [0, count); count must not be 0.
std::size_t Index(std::size_t count);

} // namespace pennaro::Random
