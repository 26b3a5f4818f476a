#pragma once

#include <fmt/core.h>

#include <string_view>

namespace pennaro::Log {

enum class Level { information, warning, error };

void Write(Level level, std::string_view line);

/// From now on only warnings and errors are written, to the error stream. SPDLOG_LEVEL=info brings back the rest.
void KeepToProblems();

template <class... Arguments>
void Info(fmt::format_string<Arguments...> pattern, Arguments&&... arguments)
{
    Write(Level::information, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> pattern, Arguments&&... arguments)
{
    Write(Level::warning, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> pattern, Arguments&&... arguments)
{
    Write(Level::error, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

} // namespace pennaro::Log
