#pragma once

#include "data/json.h"

#include <random>

namespace pennaro {

/// Damages texts, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(unsigned seed) : dice(seed) {}

    /// JSON is mostly changed value by value, down into the strings that hold JSON themselves; the rest byte by byte.
    std::string Mutate(const std::string& text);
    /// Uniform in [0, count).
    std::size_t Roll(std::size_t count) { return dice() % count; }

private:
    std::string MutateText(const std::string& text, std::size_t changes);
    std::string MutateBytes(std::string bytes);
    void ScatterExtremes(Json& value);
    void MutateWithin(Json& container);
    void MutateValue(Json& value);
    std::ptrdiff_t PickMember(const Json& container);
    Json OddValueFor(const Json& value);

    std::mt19937 dice;
};

} // namespace pennaro
