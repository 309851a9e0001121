/*
 * Converts an encryption header between its bytes and a CryptoApiHeader. Read consumes the fields
 * strictly in file order and ToBytes writes the same order back, so a change to one layout must be
 * made in both.
 */
#include "foundation/workbook/crypto_api.h"

namespace vesk {
namespace {

constexpr uint32_t kCryptoApiWithAesFlags = 0x24;
constexpr uint32_t kSha1Algorithm = 0x8004;
constexpr uint32_t kSha1Size = 20;
constexpr uint32_t kAesProvider = 0x18;
constexpr std::u16string_view kAesProviderName = u"Microsoft Enhanced RSA and AES Cryptographic Provider";

}  // namespace

CryptoApiHeader CryptoApiHeader::Read(FieldReader fields) {
    CryptoApiHeader result;
    fields.Take(4);  // flags
    // The recorded length bounds a reader of its own, so whatever follows key_bits, such as the
    // provider's name, is passed over and `fields` already stands at the salt.
    FieldReader header(fields.Take(fields.Read<uint32_t>()));
    header.Take(8);  // the flags again, and an unused size
    result.cipher = header.Read<Cipher>();
    const auto hash = header.Read<uint32_t>();
    if (hash != 0 && hash != kSha1Algorithm) ThrowUnsupported("an unknown hash");
    result.key_bits = header.Read<uint32_t>();

    if (fields.Read<uint32_t>() != kSaltSize) ThrowDamaged("its salt has an impossible length");
    result.salt = fields.Take(kSaltSize);
    result.verifier = fields.Take(kVerifierSize);
    fields.Take(4);  // the size of the hash
    // Takes all that is left, so the caller's reader must end where the hash ends.
    result.verifier += fields.Rest();
    return result;
}

std::string CryptoApiHeader::ToBytes() const {
    std::string header;
    for (const uint32_t field :
         {kCryptoApiWithAesFlags, 0u, static_cast<uint32_t>(cipher), kSha1Algorithm, key_bits, kAesProvider, 0u, 0u}) {
        header += LittleEndian(field);
    }
    for (const char16_t unit : kAesProviderName) header += LittleEndian(unit);
    // The terminator counts towards the header's size: 8 fields of 4 bytes and 54 units of 2 make
    // 140.
    header += LittleEndian(u'\0');

    return LittleEndian(kCryptoApiWithAesFlags) + LittleEndian<uint32_t>(header.size()) + header +
           LittleEndian<uint32_t>(salt.size()) + salt + verifier.substr(0, kVerifierSize) + LittleEndian(kSha1Size) +
           verifier.substr(kVerifierSize);
}

}  // namespace vesk
