/*
 * Parses dotted version texts and compares them number by number, so that 1.9 comes before 1.10.
 * The three Utilities questions set the running version, a given one or the one stored in GameData
 * against each other.
 */
#include "data/app_version.h"

#include "data/game_data.h"
#include "engine/core/strings.h"
#include "platform/device.h"
#include "platform/platform.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pennaro {
namespace {

AppVersion VersionOf(std::string_view text)
{
    if (auto version = AppVersion::Parse(text))
        return *version;
    throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
}

AppVersion RunningVersion()
{
    return VersionOf(ThePlatform().Machine().Info().appVersion);
}

} // namespace

std::optional<AppVersion> AppVersion::Parse(std::string_view text)
{
    const std::vector<std::string_view> pieces = Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > 4)
        return std::nullopt;
    AppVersion version;
    for (const std::string_view piece : pieces) {
        const std::optional<int> number = ParseNumber<int>(piece);
        if (!number || *number < 0)
            return std::nullopt;
        version.components.push_back(*number);
    }
    return version;
}

std::string AppVersion::Text() const
{
    return fmt::format("{}", fmt::join(components, "."));
}

bool Utilities::IsNeedsToUpdateVersion()
{
    // Parsed before the exchange, so a running version that cannot be read throws with the record
    // untouched.
    const AppVersion running = RunningVersion();
    // The exchange stores the running version and yields the old one, so a second call in the same
    // app version returns false.
    return running > VersionOf(std::exchange(GameData::Instance().gameVersion, running.Text()));
}

bool Utilities::IsSmallerOrEqualThanCurrentVersion(std::string_view givenVersion)
{
    return VersionOf(givenVersion) <= RunningVersion();
}

// Ask this before IsNeedsToUpdateVersion, which overwrites the stored version that is judged here.
bool Utilities::IsMigrationMobileNotification()
{
    std::string& storedText = GameData::Instance().gameVersion;
    const AppVersion stored = VersionOf(storedText);
    storedText = stored.Text();
    // A stored "1.31" still counts as older, because its two numbers rank below the three of
    // 1.31.0.
    return stored < VersionOf("1.31.0");
}

} // namespace pennaro
