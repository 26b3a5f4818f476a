/*
 * Builds the Options from the command line with CLI11, or reports the exit code when nothing is
 * left to run. The checks below run inside parse(), and what they reject reaches the single catch
 * in ParseOptions as a CLI::ParseError.
 */
#include "app/options.h"

#include "engine/core/strings.h"
#include "platform/desktop/user_folders.h"
#include "platform/http_client.h"

#include <CLI/CLI.hpp>

namespace pennaro {
namespace {

std::optional<float> ParseSide(std::string_view text)
{
    // Text that is no number gives an empty optional, which compares lower than 100 and so fails
    // the range test without being dereferenced.
    const auto side = ParseNumber<int>(text);
    return side >= 100 && side <= 8192 ? std::optional(static_cast<float>(*side)) : std::nullopt;
}

Vec2 ParseSize(const std::string& text)
{
    const auto sides = Split(text, 'x');
    const auto width = ParseSide(sides.front());
    const auto height = ParseSide(sides.back());
    // The count matters even when both ends are valid: "540x1x960" has good first and last sides,
    // and "540" serves as both.
    if (sides.size() != 2 || !width || !height)
        throw CLI::ValidationError("--size", "expected a size such as 540x960, each side from 100 to 8192");
    return {*width, *height};
}

// CLI11 takes an empty string from a check as success and other text as the error message.
std::string CheckWebAddress(const std::string& text)
{
    return IsWebAddress(text) ? "" : "expected an address that begins with http:// or https://";
}

std::string CheckFolderName(const std::string& text)
{
    return text.empty() ? "expected a folder" : "";
}

std::string OneLine(const CLI::App* parser, const CLI::Error& error)
{
    return parser->get_name() + ": " + error.what() + " (see --help)\n";
}

} // namespace

std::variant<Options, ExitCode> ParseOptions(int argumentCount, const char* const* arguments)
{
    // The default must be in place before the option is bound, because capture_default_str()
    // copies it into the help text.
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App parser("Pennaro, a flag trivia game.", "pennaro");
    parser.failure_message(OneLine);
    parser.set_version_flag("--version", PENNARO_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->check(CheckFolderName)
        ->capture_default_str();
    parser.add_option("--studio", options.studioUrl, "A pennaro-studio to use in place of the built-in one")
        ->type_name("URL")
        ->check(CheckWebAddress);
    const auto setSize = [&options](const std::string& text) { options.windowSize = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive here as exceptions; exit() prints them and returns
        // 0.
        return ExitCode{parser.exit(error)};
    }
    return options;
}

} // namespace pennaro
