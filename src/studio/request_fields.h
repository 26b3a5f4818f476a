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

/// Ids and metadata are handed to every player who asks for a list, so they may not be long.
inline constexpr std::size_t kLongestText = 1024;

nlohmann::json ParseObject(std::string_view body);
std::string ReadText(const nlohmann::json& object, const char* key, std::size_t longest = kLongestText);
/// Numbers travel as their decimal text.
int ReadNumber(const nlohmann::json& object, const char* key);

} // namespace RequestFields
} // namespace pennaro
