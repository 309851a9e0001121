/*
 * Makes random tokens, SHA-256 digests and salted password hashes with OpenSSL. Each 32-byte
 * result is written as 64 lowercase hexadecimal digits. A password hash is one text, salt:key, so
 * that a later check can take the salt out again and repeat the derivation.
 */
#include "sandbox/core/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace vesk::sandbox {
namespace {

// The count isn't kept in the hash text, so changing it makes every hash stored earlier fail to
// match.
constexpr int kHashRounds = 100'000;

using Block = std::array<unsigned char, 32>;

std::string Hex(const Block& block) {
    std::string text;
    for (const unsigned char byte : block) text += ToText(byte, "X2");
    return ToLowerAscii(text);
}

void Check(int result) {
    if (result != 1) throw std::runtime_error("the cryptography library failed");
}

std::string HashWithSalt(std::string_view password, std::string_view salt) {
    Block key;
    Check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                            kHashRounds, EVP_sha256(), key.size(), key.data()));
    return Format("{0}:{1}", salt, Hex(key));
}

}  // namespace

std::string RandomToken() {
    Block block;
    Check(RAND_bytes(block.data(), block.size()));
    return Hex(block);
}

std::string Sha256(std::string_view bytes) {
    Block digest;
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return Hex(digest);
}

std::string HashPassword(std::string_view password) {
    return HashWithSalt(password, RandomToken());
}

// Without a colon the whole text is taken as the salt. The new hash is then 65 characters longer,
// 75 against 10 for instance, and can't match.
bool PasswordMatches(std::string_view password, std::string_view hash) {
    const std::string again = HashWithSalt(password, hash.substr(0, hash.find(':')));
    // CRYPTO_memcmp needs equal lengths, and its time doesn't tell where the texts differ.
    return again.size() == hash.size() && CRYPTO_memcmp(again.data(), hash.data(), hash.size()) == 0;
}

}  // namespace vesk::sandbox
