#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they lie");

using Bytes = std::vector<uint8_t>;

template <class T>
concept WireNumber = std::is_arithmetic_v<T>;

/// Appends little-endian numbers and raw bytes, up to a limit: a write that would pass it throws a WireError and
/// writes nothing, so that a value too large to send costs no more than the limit.
class WireWriter {
public:
    explicit WireWriter(size_t limit = SIZE_MAX) : limit_(limit) {}

    template <WireNumber T>
    void Write(T number) {
        WriteBytes({reinterpret_cast<const uint8_t*>(&number), sizeof number});
    }
    void WriteBytes(std::span<const uint8_t> bytes) {
        MakeRoom(bytes.size());
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    void WriteText(std::string_view text) {
        MakeRoom(text.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    /// How many bytes may still be written.
    size_t Room() const { return limit_ - bytes_.size(); }
    Bytes Take() { return std::move(bytes_); }

private:
    void MakeRoom(size_t count) {
        if (count > Room()) ThrowTooLong();
    }
    [[noreturn]] void ThrowTooLong() const;

    size_t limit_;
    Bytes bytes_;
};

/// Reads what a WireWriter writes. A read past the end throws a WireError.
class WireReader {
public:
    explicit WireReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    /// Any byte but 0 is true.
    template <WireNumber T>
    T Read() {
        if constexpr (std::same_as<T, bool>) {
            return Read<uint8_t>() != 0;
        } else {
            T number;
            std::memcpy(&number, ReadBytes(sizeof number).data(), sizeof number);
            return number;
        }
    }
    std::span<const uint8_t> ReadBytes(size_t count) {
        Require(count);
        const std::span<const uint8_t> bytes = rest_.first(count);
        rest_ = rest_.subspan(count);
        return bytes;
    }
    /// Malformed UTF-8 becomes U+FFFD.
    std::string ReadText(size_t byte_count);

    size_t Remaining() const { return rest_.size(); }
    /// The bytes not yet read, for a reader that walks many at once and then reads past them.
    std::span<const uint8_t> Rest() const { return rest_; }
    /// Throws unless that many bytes are left.
    void Require(size_t count) const {
        if (count > rest_.size()) ThrowTooShort(count);
    }

private:
    [[noreturn]] void ThrowTooShort(size_t count) const;

    std::span<const uint8_t> rest_;
};

/// Counts one level of nested containers for as long as it lives, so that no input can exhaust the stack.
class WireNesting {
public:
    static constexpr int kMaxDepth = 32;

    /// Throws a WireError if `depth` is at the limit.
    explicit WireNesting(int& depth) : depth_(depth) {
        if (depth_ == kMaxDepth) ThrowTooDeep();
        ++depth_;
    }
    ~WireNesting() { --depth_; }
    WireNesting(const WireNesting&) = delete;
    WireNesting& operator=(const WireNesting&) = delete;

private:
    [[noreturn]] static void ThrowTooDeep();

    int& depth_;
};

}  // namespace vesk
