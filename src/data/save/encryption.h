#pragma once

#include <optional>
#include <string>
#include <string_view>

// An encoding that keeps a save file from the casual reader. There is no key, and so no secrecy.
namespace pennaro::Utilities {

/// The Base64 text of the UTF-16LE bytes of a UTF-8 text.
std::string EncryptData(std::string_view text);

/// None when the text is not such Base64.
std::optional<std::string> DecryptData(std::string_view encoded);

} // namespace pennaro::Utilities
