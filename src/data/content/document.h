#pragma once

#include "data/json.h"

#include <stdexcept>
#include <string_view>

namespace pennaro {

inline constexpr std::string_view kContentCollection = "General";
inline constexpr std::string_view kSettingsDocument = "generalData";

/// Why a document is refused; it names the key at fault. Nothing has been changed when it is thrown.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `DocumentError` unless the text is a JSON object.
Json ParseDocument(std::string_view text);

} // namespace pennaro
