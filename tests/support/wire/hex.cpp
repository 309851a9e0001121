/*
 * Drops spaces and commas, then reads two digits per byte: "01 0E" becomes "010E" and gives 1 and
 * 14.
 */
#include "tests/support/wire/hex.h"

#include <string>

namespace vesk::test {

Bytes Hex(std::string_view digits) {
    std::string packed(digits);
    std::erase_if(packed, [](char c) { return c == ' ' || c == ','; });
    Bytes bytes;
    for (size_t at = 0; at < packed.size(); at += 2) bytes.push_back(std::stoi(packed.substr(at, 2), nullptr, 16));
    return bytes;
}

}  // namespace vesk::test
