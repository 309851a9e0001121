#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/workbook/bytes.h"

namespace vesk {

/// How a file is encrypted, as Standard encryption (.xlsx) and RC4 CryptoAPI (.xls) both record it after their version.
struct CryptoApiHeader {
    enum class Cipher : uint32_t { Unnamed = 0, Rc4 = 0x6801, Aes128 = 0x660E, Aes192 = 0x660F, Aes256 = 0x6610 };

    static constexpr size_t kSaltSize = 16;
    static constexpr size_t kVerifierSize = 16;

    Cipher cipher;
    uint32_t key_bits;
    std::string salt;
    /// Encrypted: some random bytes, then their hash. With the right key, the two agree.
    std::string verifier;

    static CryptoApiHeader Read(FieldReader fields);
    /// For Standard encryption.
    std::string ToBytes() const;
};

}  // namespace vesk
