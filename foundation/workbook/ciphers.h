#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The primitives that the spreadsheet formats prescribe. Several are long broken; use them for nothing else.

namespace vesk {

enum class HashKind { Md5, Sha1, Sha256, Sha384, Sha512 };

std::string Hash(HashKind kind, std::string_view bytes);
/// Hashes `hash` again and again, each time behind the number of the round.
std::string Rehash(HashKind kind, std::string_view hash, uint32_t rounds);

inline constexpr size_t kAesBlock = 16;

/// AES without padding: chained from `iv`, or block by block without one. Bytes past the last whole block are dropped.
std::string DecryptAes(std::string_view key, std::string_view bytes, std::string_view iv = {});
std::string EncryptAes(std::string_view key, std::string_view bytes);

std::string ApplyRc4(std::string_view key, std::string_view bytes);

}  // namespace vesk
