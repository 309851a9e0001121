#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/wire/value.h"

namespace vesk {

/// The identity of a record on the server: a player, an avatar, an item, a team.
class ObjectId {
public:
    static constexpr size_t kSize = 12;
    static const ObjectId Empty;

    constexpr ObjectId() = default;
    /// Throws a WireError unless there are twelve bytes.
    explicit ObjectId(std::span<const uint8_t> bytes);
    /// From 24 hexadecimal digits.
    static std::optional<ObjectId> Parse(std::string_view text);
    /// The identifier that ends in this number, for whoever hands identifiers out.
    static constexpr ObjectId FromNumber(uint64_t number) {
        ObjectId id;
        for (size_t index = kSize; number != 0; number >>= 8) id.bytes_[--index] = static_cast<uint8_t>(number);
        return id;
    }

    bool IsEmpty() const { return *this == ObjectId(); }
    const std::array<uint8_t, kSize>& ToByteArray() const { return bytes_; }
    std::string ToString() const;
    auto operator<=>(const ObjectId&) const = default;

private:
    std::array<uint8_t, kSize> bytes_{};
};

inline constexpr ObjectId ObjectId::Empty{};

VESK_CUSTOM_VALUE(ObjectId);

}  // namespace vesk

template <>
struct std::hash<vesk::ObjectId> {
    size_t operator()(const vesk::ObjectId& id) const noexcept {
        return hash<string_view>()({reinterpret_cast<const char*>(id.ToByteArray().data()), vesk::ObjectId::kSize});
    }
};
