/*
 * Draws all numbers from one shared generator, so the same seed and the same calls give the same
 * results.
 */
#include "engine/core/random.h"

#include "engine/core/process_state.h"

#include <random>

namespace pennaro::Random {
namespace {

// Starts with the standard default seed whenever it is made anew, until Seed is called.
ProcessState<std::mt19937_64> generator;

} // namespace

void Seed(std::uint64_t seed)
{
    generator->seed(seed);
}

int Between(int lowest, int highest)
{
    return std::uniform_int_distribution(lowest, highest)(*generator);
}

float Between(float lowest, float highest)
{
    return std::uniform_real_distribution(lowest, highest)(*generator);
}

std::size_t Index(std::size_t count)
{
    // Both ends are included, so a count of 5 gives 0 to 4.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(*generator);
}

} // namespace pennaro::Random
