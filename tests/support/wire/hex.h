#pragma once

#include <string_view>

#include "foundation/wire/bytes.h"

namespace vesk::test {

/// The bytes of "01 0E 02"; spaces and commas are for the reader.
Bytes Hex(std::string_view digits);

}  // namespace vesk::test
