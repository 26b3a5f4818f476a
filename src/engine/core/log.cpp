/*
 * Passes finished lines to spdlog's default logger and can narrow that logger to problems.
 */
#include "engine/core/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace pennaro::Log {

void Write(Level level, std::string_view line)
{
    // Indexed by the value of Level, so the order must follow that enum; at() throws for a value
    // beyond it.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::default_logger_raw()->log(kLevels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(line));
}

void KeepToProblems()
{
    spdlog::set_default_logger(spdlog::stderr_color_mt("pennaro"));
    spdlog::set_level(spdlog::level::warn);
    // Comes last, so that a level from the environment overrides the one just set.
    spdlog::cfg::load_env_levels();
}

} // namespace pennaro::Log
