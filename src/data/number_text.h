#pragma once

#include <cstdint>
#include <string>

namespace pennaro::Utilities {

/// A number short enough for a counter: "9,999", "12.35K", "1.5M", "1,234B".
std::string ConvertToShortFormatNum(std::int64_t number);

} // namespace pennaro::Utilities
