#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace vesk {

enum class HashKind { Md5, Sha1, Sha256, Sha384, Sha512 };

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

}  // namespace vesk
