#pragma once

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <string>

namespace pennaro {

inline constexpr const char* kColumns = "{:<58}{:>12}{:>12}{:>12}  {}\n";

/// One measured figure beside its goal, and beside what the least that does the same job takes.
struct Figure {
    std::string what;
    const char* unit;
    double goal;
    double measured;
    std::optional<double> floor;
    /// For a goal to be met rather than stayed under: how far off it may be.
    std::optional<double> tolerance;

    bool IsMet() const { return tolerance ? std::abs(measured - goal) <= *tolerance : measured < goal; }
};

inline void Print(const Figure& figure)
{
    const auto amount = [&figure](double value) { return fmt::format("{:.2f} {:<2}", value, figure.unit); };
    fmt::print(kColumns, figure.what, amount(figure.goal), amount(figure.measured),
               figure.floor ? amount(*figure.floor) : "", figure.IsMet() ? "" : "MISSED");
}

} // namespace pennaro
