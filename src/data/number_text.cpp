/*
 * Formats a number for display, choosing the unit and the number of decimals by its size. Rounding
 * is done in integers, and the division by the unit comes last.
 */
#include "data/number_text.h"

#include <fmt/core.h>

namespace pennaro::Utilities {
namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;

struct Shortening {
    std::int64_t from;
    std::int64_t unit;
    /// What the last decimal shown stands for.
    std::int64_t step;
    char suffix;
};

// Searched from the top, and the first row whose lower bound fits wins, so the rows must stay in
// descending order.
constexpr Shortening kShortenings[] = {
    {100 * kBillion, kBillion, kBillion / 10, 'B'},    {kBillion, kBillion, kBillion / 1000, 'B'},
    {100 * kMillion, kMillion, kMillion / 10, 'M'},    {kMillion, kMillion, kMillion / 1000, 'M'},
    {100 * kThousand, kThousand, kThousand / 10, 'K'}, {10 * kThousand, kThousand, kThousand / 100, 'K'},
};

/// In integers, because a half such as 12.345 is no exact double and could round down.
std::int64_t RoundedQuotient(std::int64_t number, std::int64_t divisor)
{
    return number / divisor + (number % divisor * 2 >= divisor ? 1 : 0);
}

std::string WithSeparators(std::int64_t number)
{
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

} // namespace

std::string ConvertToShortFormatNum(std::int64_t number)
{
    if (number >= kThousand * kBillion)
        return WithSeparators(RoundedQuotient(number, kBillion)) + 'B';
    for (const auto& [from, unit, step, suffix] : kShortenings) {
        if (number >= from) {
            // 12,345 has a step of 10: it rounds to 1,235 steps, which is 12,350, and prints as
            // 12.35K.
            const auto rounded = static_cast<double>(RoundedQuotient(number, step) * step);
            return fmt::format("{}{}", rounded / static_cast<double>(unit), suffix);
        }
    }
    // Numbers below 10,000 end here, negative ones of any size included.
    return WithSeparators(number);
}

} // namespace pennaro::Utilities
