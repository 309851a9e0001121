/*
 * Turns hexadecimal text into bytes, and an identifier's bytes into text. Parsing goes digit by
 * digit and gives up at the first bad one; the throwing form only wraps the optional one. Writing
 * takes twelve bytes and ignores those after them.
 */
#include "shared/model/hex.h"

#include <charconv>
#include <stdexcept>

#include "shared/model/object_id.h"

namespace vesk::ProtocolUtils {

constexpr int kHexBase = 16;

std::optional<uint8_t> TryParseHexChar(char digit) {
    uint8_t value = 0;
    if (std::from_chars(&digit, &digit + 1, value, kHexBase).ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<std::vector<uint8_t>> TryParseHexString(std::string_view text) {
    std::vector<uint8_t> bytes((text.size() + 1) / 2);
    // An odd length starts in the low half of byte 0, so "abc" gives 0a bc.
    size_t position = text.size() % 2;
    for (const char digit : text) {
        const std::optional<uint8_t> value = TryParseHexChar(digit);
        if (!value) return std::nullopt;
        uint8_t& byte = bytes[position++ / 2];
        // The first digit of a pair moves up when the second arrives: "3f" goes 3, then 3 * 16 +
        // 15 = 63.
        byte = byte * kHexBase + *value;
    }
    return bytes;
}

std::vector<uint8_t> ToByteArray(std::string_view text) {
    std::optional<std::vector<uint8_t>> bytes = TryParseHexString(text);
    if (!bytes) throw std::invalid_argument("String should contain only hexadecimal digits.");
    return std::move(*bytes);
}

char ToHexChar(int value) {
    // at() throws std::out_of_range for a value outside 0 to 15.
    return std::string_view("0123456789abcdef").at(value);
}

std::string FromByteArray(std::span<const uint8_t> bytes) {
    if (bytes.size() < ObjectId::kSize) throw std::out_of_range("an identifier has twelve bytes");
    std::string text;
    for (const uint8_t byte : bytes.first(ObjectId::kSize))
        text += {ToHexChar(byte / kHexBase), ToHexChar(byte % kHexBase)};
    return text;
}

}  // namespace vesk::ProtocolUtils
