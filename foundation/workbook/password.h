#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "foundation/workbook/ciphers.h"

namespace vesk {

/// A workbook password, and what has been derived from it.
class WorkbookPassword {
public:
    explicit WorkbookPassword(std::string_view text);

    /// The password as the file formats hash it: UTF-16, little-endian.
    const std::string& Bytes() const { return bytes_; }

    /// The salted hash, hashed again `rounds` times. That is slow by design, so each result is kept.
    const std::string& Stretched(HashKind kind, std::string_view salt, uint32_t rounds);

private:
    std::string bytes_;
    std::map<std::tuple<HashKind, std::string, uint32_t>, std::string> stretched_;
};

/// Throws unless the decrypted `hash`, which may be padded, is that of the decrypted `verifier`.
void RequireRightPassword(HashKind kind, std::string_view verifier, std::string_view hash);

}  // namespace vesk
