#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// All text in the project is UTF-8.

namespace vesk {

/// Without leading and trailing white space, the ideographic and no-break spaces included.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);

/// Malformed input becomes U+FFFD in all four conversions.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

/// The length that the game's limits count: UTF-16 units.
size_t TextLength(std::string_view text);

/// For one value of an address's query.
std::string PercentEncode(std::string_view text);

}  // namespace vesk
