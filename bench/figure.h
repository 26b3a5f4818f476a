#pragma once

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace pennaro {

inline constexpr const char* kColumns = "{:<58}{:>12}{:>12}{:>12}  {}\n";

/// One measured figure beside its goal, and beside what the least that does the same job takes.
struct Figure {
    std::string what;
    const char* unit;
    double goal;
    double measured;
    /// The least's own figure, or a word for why it has none.
    std::variant<std::monostate, double, const char*> floor;
    /// For a goal to be met rather than stayed under: how far off it may be.
    std::optional<double> tolerance;

    bool IsMet() const { return tolerance ? std::abs(measured - goal) <= *tolerance : measured < goal; }
};

inline std::string Amount(double value, const char* unit)
{
    return fmt::format("{:.2f} {:<2}", value, unit);
}

inline std::string FloorOf(const Figure& figure)
{
    if (const double* value = std::get_if<double>(&figure.floor))
        return Amount(*value, figure.unit);
    if (const char* const* why = std::get_if<const char*>(&figure.floor))
        return *why;
    return "";
}

inline void Print(const Figure& figure)
{
    fmt::print(kColumns, figure.what, Amount(figure.goal, figure.unit), Amount(figure.measured, figure.unit),
               FloorOf(figure), figure.IsMet() ? "" : "MISSED");
}

} // namespace pennaro
