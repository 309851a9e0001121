#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::ProtocolUtils {

std::optional<uint8_t> TryParseHexChar(char digit);
/// With an odd number of digits, the first one is a byte of its own.
std::optional<std::vector<uint8_t>> TryParseHexString(std::string_view text);
/// The same, but throws std::invalid_argument.
std::vector<uint8_t> ToByteArray(std::string_view text);

char ToHexChar(int value);
/// The first twelve bytes in lower-case digits. Throws std::out_of_range if there are fewer.
std::string FromByteArray(std::span<const uint8_t> bytes);

}  // namespace vesk::ProtocolUtils
