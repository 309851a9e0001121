/*
 * Hashes, AES and RC4 over OpenSSL, taking views and returning new strings. HasherOf turns a
 * HashKind into a digest size and a function pointer, which Hash calls once and Rehash once a
 * round. Both AES functions go through ApplyAes, where the length of the key picks the cipher and
 * an empty iv picks block-by-block mode.
 */
#include "foundation/workbook/ciphers.h"

// The direct functions need no provider for RC4, and don't allocate in each of a password's 50,000 rounds.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <memory>

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rc4.h>
#include <openssl/sha.h>

#include "foundation/workbook/bytes.h"

namespace vesk {
namespace {

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Folds one algorithm's three steps into a function with the signature that Hasher stores. The
// context lies on the stack.
template <class Context, auto Init, auto Update, auto Final>
void HashWith(const void* bytes, size_t size, unsigned char* out) {
    Context context;
    Init(&context);
    Update(&context, bytes, size);
    Final(out, &context);
}

struct Hasher {
    size_t size;
    void (*run)(const void* bytes, size_t size, unsigned char* out);
};

Hasher HasherOf(HashKind kind) {
    switch (kind) {
        case HashKind::Md5:
            return {MD5_DIGEST_LENGTH, HashWith<MD5_CTX, MD5_Init, MD5_Update, MD5_Final>};
        case HashKind::Sha1:
            return {SHA_DIGEST_LENGTH, HashWith<SHA_CTX, SHA1_Init, SHA1_Update, SHA1_Final>};
        case HashKind::Sha256:
            return {SHA256_DIGEST_LENGTH, HashWith<SHA256_CTX, SHA256_Init, SHA256_Update, SHA256_Final>};
        // SHA-384 runs on the context type of SHA-512, of which it is a shortened variant.
        case HashKind::Sha384:
            return {SHA384_DIGEST_LENGTH, HashWith<SHA512_CTX, SHA384_Init, SHA384_Update, SHA384_Final>};
        case HashKind::Sha512:
            break;
    }
    return {SHA512_DIGEST_LENGTH, HashWith<SHA512_CTX, SHA512_Init, SHA512_Update, SHA512_Final>};
}

const EVP_CIPHER* AesFor(size_t key_size, bool chained) {
    switch (key_size) {
        case 16:
            return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24:
            return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32:
            return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default:
            ThrowDamaged("its key has an impossible length");
    }
}

std::string ApplyAes(std::string_view key, std::string_view bytes, std::string_view iv, bool encrypt) {
    // An empty iv is allowed and means no chaining; otherwise it must fill exactly one block.
    if (!iv.empty() && iv.size() != kAesBlock) ThrowDamaged("its cipher has an impossible block size");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Rounds down to whole blocks: 40 bytes give a result of 32, and the last 8 are not read.
    std::string result(bytes.size() - bytes.size() % kAesBlock, '\0');
    int written = 0;
    // With padding off, the update puts out every whole block at once, so no final call is needed.
    // With it on, decryption would hold back the last block.
    if (!EVP_CipherInit_ex(context.get(), AesFor(key.size(), !iv.empty()), nullptr, Raw(key), Raw(iv), encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), Writable(result), &written, Raw(bytes), static_cast<int>(result.size()))) {
        throw WorkbookError("AES is not available");
    }
    return result;
}

}  // namespace

std::string Hash(HashKind kind, std::string_view bytes) {
    const Hasher hasher = HasherOf(kind);
    std::string hash(hasher.size, '\0');
    hasher.run(bytes.data(), bytes.size(), Writable(hash));
    return hash;
}

std::string Rehash(HashKind kind, std::string_view hash, uint32_t rounds) {
    const Hasher hasher = HasherOf(kind);
    struct {
        uint32_t round;
        unsigned char hash[SHA512_DIGEST_LENGTH];
    } state{};
    // Takes at most the digest's size; a shorter hash is followed by the zeros that `state` began
    // with.
    hash.copy(reinterpret_cast<char*>(state.hash), hasher.size);
    // Each round hashes the four bytes of its number, counted from 0, and then the digest: 24
    // bytes for SHA-1. The digest may be overwritten in place, since it is written only after the
    // input was taken in.
    for (; state.round < rounds; ++state.round) hasher.run(&state, sizeof state.round + hasher.size, state.hash);
    return {reinterpret_cast<const char*>(state.hash), hasher.size};
}

std::string DecryptAes(std::string_view key, std::string_view bytes, std::string_view iv) {
    return ApplyAes(key, bytes, iv, false);
}

std::string EncryptAes(std::string_view key, std::string_view bytes) {
    return ApplyAes(key, bytes, {}, true);
}

// RC4 combines the bytes with a key stream by exclusive or, so the same call encrypts and
// decrypts.
std::string ApplyRc4(std::string_view key, std::string_view bytes) {
    RC4_KEY state;
    RC4_set_key(&state, static_cast<int>(key.size()), Raw(key));
    std::string result(bytes.size(), '\0');
    RC4(&state, bytes.size(), Raw(bytes), Writable(result));
    return result;
}

}  // namespace vesk
