/*
 * Turns text into Base64 digits and back by way of UTF-16 bytes. Both directions meet in Regroup,
 * which recuts 8-bit values into 6-bit ones or the reverse. DecryptData undoes the steps of
 * EncryptData in the opposite order, so a change to one needs the matching change in the other.
 */
#include "data/save/encryption.h"

#include <utf8cpp/utf8.h>

namespace pennaro::Utilities {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;

/// Cuts a run of values of one bit width into values of another. Bits that fill no last value are dropped.
std::string Regroup(std::string_view values, int fromBits, int toBits)
{
    std::string regrouped;
    unsigned held = 0;
    int heldBits = 0;
    for (const unsigned char value : values) {
        // Used bits are not cleared: they stay above the held ones, where the mask cuts them off,
        // and in time fall off the top of the unsigned.
        held = held << fromBits | value;
        for (heldBits += fromBits; heldBits >= toBits; heldBits -= toBits)
            regrouped += static_cast<char>(held >> (heldBits - toBits) & ((1u << toBits) - 1));
    }
    return regrouped;
}

std::string ToBase64(std::string bytes)
{
    // The text A is the bytes 41 00, so one zero byte is added; the digits 16, 16, 0, 0 give QQAA,
    // and the last becomes = for QQA=.
    const std::size_t padding = (3 - bytes.size() % 3) % 3;
    std::string digits = Regroup(bytes.append(padding, '\0'), kByteBits, kDigitBits);
    for (char& digit : digits)
        digit = kAlphabet[static_cast<std::size_t>(digit)];
    return digits.replace(digits.size() - padding, padding, padding, '=');
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // A text of nothing but padding gives npos, which plus one is 0, and so no digits.
    std::string digits(text.substr(0, text.find_last_not_of("=\r\n") + 1));
    for (char& digit : digits) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        digit = static_cast<char>(value);
    }
    return Regroup(digits, kDigitBits, kByteBits);
}

} // namespace

std::string EncryptData(std::string_view text)
{
    std::string bytes;
    for (const char16_t unit : utf8::utf8to16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> kByteBits);
    }
    return ToBase64(std::move(bytes));
}

std::optional<std::string> DecryptData(std::string_view encoded)
{
    const std::optional<std::string> bytes = FromBase64(encoded);
    if (!bytes || bytes->size() % 2 != 0)
        return std::nullopt;
    // Without the cast a byte from 0x80 up could be negative and fill the high byte with ones.
    const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>((*bytes)[index]); };
    std::u16string units;
    for (std::size_t index = 0; index < bytes->size(); index += 2)
        units += static_cast<char16_t>(byteAt(index) | byteAt(index + 1) << kByteBits);
    try {
        return utf8::utf16to8(units);
    } catch (const utf8::exception&) {
        return std::nullopt;
    }
}

} // namespace pennaro::Utilities
