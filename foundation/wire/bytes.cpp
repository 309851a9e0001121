#include "foundation/wire/bytes.h"

#include <algorithm>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/wire/value.h"

namespace vesk {

std::string WireReader::ReadText(size_t byte_count) {
    const std::span<const uint8_t> bytes = ReadBytes(byte_count);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const bool ascii = std::ranges::all_of(bytes, [](uint8_t byte) { return byte < 0x80; });
    return ascii ? std::string(text) : ToUtf8(ToUtf32(text));
}

void WireWriter::ThrowTooLong() const {
    throw WireError(Format("more than {0} bytes can't be written", limit_));
}

void WireReader::ThrowTooShort(size_t count) const {
    throw WireError(Format("{0} bytes are needed but {1} are left", count, rest_.size()));
}

void WireNesting::ThrowTooDeep() {
    throw WireError("values are nested too deeply");
}

}  // namespace vesk
