/*
 * Builds identifiers from raw bytes or text and writes them back as 24 lower-case digits.
 */
#include "shared/model/object_id.h"

#include <algorithm>

#include "shared/model/hex.h"

namespace vesk {

ObjectId::ObjectId(std::span<const uint8_t> bytes) {
    if (bytes.size() != kSize) throw WireError("Byte array must be 12 bytes long");
    std::ranges::copy(bytes, bytes_.begin());
}

std::optional<ObjectId> ObjectId::Parse(std::string_view text) {
    // Checked before parsing, because the parser accepts other lengths and the constructor would
    // throw on them instead of returning nothing.
    if (text.size() != 2 * kSize) return std::nullopt;
    const auto bytes = ProtocolUtils::TryParseHexString(text);
    return bytes ? std::optional(ObjectId(*bytes)) : std::nullopt;
}

std::string ObjectId::ToString() const {
    return ProtocolUtils::FromByteArray(bytes_);
}

}  // namespace vesk
