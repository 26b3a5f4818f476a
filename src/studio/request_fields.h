#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace pennaro {

/// The sender's mistake, as opposed to a failure of the studio's.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Each reader throws BadRequest for a member that is missing or of the wrong form.
namespace RequestFields {

/// For the members that the studio compares but does not keep.
inline constexpr std::size_t kLongestText = 1024;

nlohmann::json ParseObject(std::string_view body);
/// At most `longest` characters.
std::string ReadText(const nlohmann::json& object, const char* key, std::size_t longest = kLongestText);
/// Numbers travel as their decimal text.
int ReadNumber(const nlohmann::json& object, const char* key);
/// A number of stars or coins, which the game never sends below 0.
int ReadCount(const nlohmann::json& object, const char* key);

} // namespace RequestFields
} // namespace pennaro
