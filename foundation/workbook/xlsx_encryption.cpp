/*
 * Decrypts .xlsx packages in the Standard and Agile schemes, and encrypts new ones in the Standard
 * scheme. One stream describes the encryption, and the other holds the package's size followed by
 * its encrypted bytes. Each scheme stretches the password, checks it against a stored verifier and
 * then decrypts the package; with Agile, the password only unlocks the package's own key.
 * EncryptXlsx shares StandardKey with the reading side, so a change to that derivation alters both
 * what is written and what can be read.
 */
#include "foundation/workbook/xlsx_encryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "foundation/text/parse.h"
#include "foundation/workbook/crypto_api.h"
#include "foundation/workbook/xml.h"

namespace vesk {
namespace {

constexpr uint16_t kStandardMinorVersion = 2;
constexpr uint16_t kAgileVersion = 4;
// Reading and writing both rely on this count, which is not passed to the header.
constexpr uint32_t kStandardRounds = 50'000;
/// Ten times what spreadsheet programs write; more would only stall the start.
constexpr uint32_t kMaxAgileRounds = 1'000'000;
constexpr size_t kAgileSegment = 4096;

// What Agile encryption hashes with the password to get the key of each of its three secrets.
constexpr std::string_view kVerifierPurpose = "\xFE\xA7\xD2\x76\x3B\x4B\x9E\x79";
constexpr std::string_view kVerifierHashPurpose = "\xD7\xAA\x0F\x6D\x30\x61\x34\x4E";
constexpr std::string_view kPackageKeyPurpose = "\x14\x6E\x0B\xE7\xAB\xAC\xD0\xD6";

size_t AesKeySize(uint32_t bits) {
    if (bits != 128 && bits != 192 && bits != 256) ThrowDamaged("its key has an impossible length");
    return bits / 8;
}

std::string StandardKey(const CryptoApiHeader& header, WorkbookPassword& password) {
    const std::string hash = Hash(
        HashKind::Sha1, password.Stretched(HashKind::Sha1, header.salt, kStandardRounds) + LittleEndian<uint32_t>(0));
    std::string key;
    // Two SHA-1 hashes give 40 bytes, enough for the longest key of 32; one alone, with 20, would
    // do only for a 128-bit key. The hash is mixed into the start of each block, and the filler
    // stays in the rest.
    for (const char filler : {'\x36', '\x5C'}) {
        std::string block(64, filler);
        for (size_t i = 0; i < hash.size(); ++i) block[i] ^= hash[i];
        key += Hash(HashKind::Sha1, block);
    }
    return key.substr(0, AesKeySize(header.key_bits));
}

std::string DecryptStandard(FieldReader info, std::string_view encrypted, WorkbookPassword& password) {
    const CryptoApiHeader header = CryptoApiHeader::Read(info);
    if (header.cipher == CryptoApiHeader::Cipher::Rc4) ThrowUnsupported("a cipher other than AES");
    const std::string key = StandardKey(header, password);
    const std::string verifier = DecryptAes(key, header.verifier);
    RequireRightPassword(HashKind::Sha1, verifier.substr(0, CryptoApiHeader::kVerifierSize),
                         verifier.substr(CryptoApiHeader::kVerifierSize));
    return DecryptAes(key, encrypted);
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts the padding as zero bytes: "QUI=" gives 3, and less one the real 2.
    // It returns -1 for malformed text, so the comparison below catches that as well as an empty
    // value.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size <= padding) ThrowDamaged("its description lacks a value");
    bytes.resize(size - padding);
    return bytes;
}

HashKind HashNamed(std::string_view name) {
    if (name == "SHA512") return HashKind::Sha512;
    if (name == "SHA384") return HashKind::Sha384;
    if (name == "SHA256") return HashKind::Sha256;
    if (name == "SHA1" || name == "SHA-1") return HashKind::Sha1;
    if (name == "MD5") return HashKind::Md5;
    ThrowUnsupported("an unknown hash");
}

/// Cut or padded to `size`.
std::string Fitted(std::string bytes, size_t size) {
    // For example, a 256-bit key from SHA-1 is 20 bytes of hash and 12 of filler, while an IV from
    // SHA-512 is the first 16 of 64 bytes.
    bytes.resize(size, '\x36');
    return bytes;
}

/// What Agile encryption states once for the package, and once for the package's key.
struct AgileCipher {
    explicit AgileCipher(pugi::xml_node element) {
        if (AttributeOf(element, "cipherAlgorithm") != "AES" ||
            AttributeOf(element, "cipherChaining") != "ChainingModeCBC") {
            ThrowUnsupported("a cipher other than chained AES");
        }
        hash = HashNamed(AttributeOf(element, "hashAlgorithm"));
        // A missing or malformed size becomes 0, which AesKeySize rejects.
        key_size = AesKeySize(Parse<uint32_t>(AttributeOf(element, "keyBits")).value_or(0));
        salt = FromBase64(AttributeOf(element, "saltValue"));
    }

    HashKind hash;
    size_t key_size;
    std::string salt;
};

std::string AgilePackageKey(pugi::xml_node encryptors, WorkbookPassword& password) {
    // The key may be there for certificates too.
    const pugi::xml_node element =
        encryptors.find_node([](pugi::xml_node each) { return !AttributeOf(each, "spinCount").empty(); });
    if (!element) ThrowUnsupported("encryption without a password");
    const AgileCipher cipher(element);
    const std::optional<uint32_t> rounds = Parse<uint32_t>(AttributeOf(element, "spinCount"));
    if (!rounds || *rounds > kMaxAgileRounds) ThrowDamaged("its key takes an absurd time to derive");

    // The slow stretching is done once for all three secrets. Their keys differ by the purpose
    // hashed after it, and the salt serves each as its IV.
    const std::string& stretched = password.Stretched(cipher.hash, cipher.salt, *rounds);
    const auto secret = [&](std::string_view attribute, std::string_view purpose) {
        return DecryptAes(Fitted(Hash(cipher.hash, stretched + std::string(purpose)), cipher.key_size),
                          FromBase64(AttributeOf(element, attribute)), Fitted(cipher.salt, kAesBlock));
    };
    // The verifier is as long as the salt, so padding from its last block is cut off. The
    // package's key is decrypted only after this check.
    RequireRightPassword(cipher.hash,
                         secret("encryptedVerifierHashInput", kVerifierPurpose).substr(0, cipher.salt.size()),
                         secret("encryptedVerifierHashValue", kVerifierHashPurpose));
    return secret("encryptedKeyValue", kPackageKeyPurpose);
}

std::string DecryptAgile(FieldReader info, std::string_view encrypted, WorkbookPassword& password) {
    info.Take(4);  // flags
    const XmlDocument description{std::string(info.Rest())};
    const AgileCipher cipher(ChildOf(description.Root(), "keyData"));
    // AES decrypts whole blocks, so a 192-bit key arrives as 32 bytes and is cut to 24.
    const std::string key =
        AgilePackageKey(ChildOf(description.Root(), "keyEncryptors"), password).substr(0, cipher.key_size);

    std::string package;
    // Each segment is chained on its own, with an IV made from its number. For example, 10,000
    // encrypted bytes make segments of 4096, 4096 and 1808.
    for (uint32_t segment = 0; segment * kAgileSegment < encrypted.size(); ++segment) {
        const std::string iv = Fitted(Hash(cipher.hash, cipher.salt + LittleEndian(segment)), kAesBlock);
        package += DecryptAes(key, encrypted.substr(segment * kAgileSegment, kAgileSegment), iv);
    }
    return package;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw WorkbookError("no random source is available");
    }
    return bytes;
}

std::string InWholeBlocks(std::string bytes) {
    // Rounds up with zero bytes: 36 becomes 48, while 48 stays 48. The padding can't be told from
    // content, so the true size of a package has to be stored beside it.
    bytes.resize((bytes.size() + kAesBlock - 1) / kAesBlock * kAesBlock);
    return bytes;
}

}  // namespace

std::string DecryptXlsx(std::string_view info, std::string_view encrypted_package, WorkbookPassword& password) {
    FieldReader description(info);
    const auto major = description.Read<uint16_t>();
    const auto minor = description.Read<uint16_t>();
    const bool agile = major == kAgileVersion && minor == kAgileVersion;
    // Agile needs both version numbers to match, but Standard goes by the minor one alone, as its
    // major version varies.
    if (!agile && minor != kStandardMinorVersion) ThrowUnsupported("an unknown kind of encryption");

    FieldReader stream(encrypted_package);
    const auto size = stream.Read<uint64_t>();
    std::string package = (agile ? DecryptAgile : DecryptStandard)(description, stream.Rest(), password);
    // Padding can make the decrypted package longer than `size`, and the surplus is cut below. A
    // shorter one means that bytes are missing.
    if (size > package.size()) ThrowDamaged("its content is cut short");
    package.resize(size);
    return package;
}

CompoundStreams EncryptXlsx(std::string package, WorkbookPassword& password) {
    // The key depends on the salt, so the header is started with it, and the verifier, which needs
    // the key, is filled in afterwards.
    CryptoApiHeader header{CryptoApiHeader::Cipher::Aes128, 128, RandomBytes(CryptoApiHeader::kSaltSize)};
    const std::string key = StandardKey(header, password);
    const std::string verifier = RandomBytes(CryptoApiHeader::kVerifierSize);
    header.verifier = EncryptAes(key, InWholeBlocks(verifier + Hash(HashKind::Sha1, verifier)));

    const std::string version = LittleEndian<uint16_t>(3) + LittleEndian(kStandardMinorVersion);
    // The true size has to be taken here, before `package` is moved from and padded.
    const std::string size = LittleEndian<uint64_t>(package.size());
    return {{kEncryptionInfoStream, version + header.ToBytes()},
            {kEncryptedPackageStream, size + EncryptAes(key, InWholeBlocks(std::move(package)))}};
}

}  // namespace vesk
