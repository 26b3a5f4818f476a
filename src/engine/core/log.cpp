#include "engine/core/log.h"

#include <spdlog/spdlog.h>

namespace pennaro::Log {

void Write(Level level, std::string_view line)
{
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::default_logger_raw()->log(kLevels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(line));
}

} // namespace pennaro::Log
