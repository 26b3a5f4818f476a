#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <string>
#include <variant>

namespace pennaro {

struct Options {
    std::string dataFolder;
    /// Empty for the studio inside the game.
    std::string studioUrl;
    std::optional<Vec2> windowSize;
};

struct ExitCode {
    int value;
};

/// An exit code when there is nothing to run: the help, the version or an error has then been printed.
std::variant<Options, ExitCode> ParseOptions(int argumentCount, const char* const* arguments);

} // namespace pennaro
