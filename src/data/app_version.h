#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

/// Two to four numbers with dots between. An absent one is lower than any present one: 1.2 comes before 1.2.0.
class AppVersion {
public:
    /// None when the text is no version.
    static std::optional<AppVersion> Parse(std::string_view text);

    std::string Text() const;
    auto operator<=>(const AppVersion&) const = default; // NOLINT(modernize-use-nullptr): the 0 is the compiler's

private:
    std::vector<int> components;
};

// Each throws std::invalid_argument on a text that is no version.
namespace Utilities {

/// Whether the app is newer than at the last call; notes the running version in the player record either way.
bool IsNeedsToUpdateVersion();
bool IsSmallerOrEqualThanCurrentVersion(std::string_view givenVersion);
/// Whether the saved list of pending notifications comes from an app that kept it in another form.
bool IsMigrationMobileNotification();

} // namespace Utilities
} // namespace pennaro
