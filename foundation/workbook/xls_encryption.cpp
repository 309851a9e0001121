/*
 * Decrypts an .xls stream in place. DecryptXls looks for the FilePassword record, from which
 * KeysOf picks one of two key schemes; both check the password and yield a function from block
 * number to RC4 key. Record headers and some bodies are stored in the clear, so the records can be
 * walked in the encrypted stream to find which bytes to replace.
 */
#include "foundation/workbook/xls_encryption.h"

#include <functional>

#include "foundation/workbook/crypto_api.h"
#include "foundation/workbook/xls_records.h"

namespace vesk {
namespace {

constexpr uint16_t kRc4Method = 1;
constexpr uint16_t kPlainRc4Version = 1;
constexpr size_t kBlockSize = 1024;
constexpr size_t kShortKeySize = 5;
constexpr size_t kFullKeySize = 16;

/// The cipher starts afresh, with a key of its own, for each block of the stream.
using BlockKeys = std::function<std::string(uint32_t block)>;

BlockKeys Verified(BlockKeys keys, HashKind hash, std::string_view encrypted_verifier) {
    // The random bytes and their hash are one run of the cipher, so they are decrypted together
    // with the key of block 0 and split afterwards.
    const std::string verifier = ApplyRc4(keys(0), encrypted_verifier);
    FieldReader fields(verifier);
    const std::string_view random = fields.Take(CryptoApiHeader::kVerifierSize);
    RequireRightPassword(hash, random, fields.Rest());
    return keys;
}

BlockKeys PlainRc4Keys(FieldReader fields, const WorkbookPassword& password) {
    // The salt has to be taken first, because what then remains in `fields` is the encrypted
    // verifier.
    const std::string salted =
        Hash(HashKind::Md5, password.Bytes()).substr(0, kShortKeySize).append(fields.Take(CryptoApiHeader::kSaltSize));
    std::string repeated;
    for (int i = 0; i < 16; ++i) repeated += salted;
    const std::string base = Hash(HashKind::Md5, repeated).substr(0, kShortKeySize);
    return Verified([base](uint32_t block) { return Hash(HashKind::Md5, base + LittleEndian(block)); }, HashKind::Md5,
                    fields.Rest());
}

BlockKeys CryptoApiKeys(FieldReader fields, const WorkbookPassword& password) {
    const CryptoApiHeader header = CryptoApiHeader::Read(fields);
    const size_t size = header.key_bits == 0 ? kShortKeySize : header.key_bits / 8;
    if (size < kShortKeySize || size > kFullKeySize) ThrowDamaged("its key has an impossible length");
    const std::string base = Hash(HashKind::Sha1, header.salt + password.Bytes());
    const auto keys = [base, size](uint32_t block) {
        std::string key = Hash(HashKind::Sha1, base + LittleEndian(block)).substr(0, size);
        // RC4's key schedule depends on the key's length, so a 40-bit key is used as 16 bytes: 5
        // from the hash and 11 of zero. Longer keys are not padded.
        if (size == kShortKeySize) key.resize(kFullKeySize);
        return key;
    };
    return Verified(keys, HashKind::Sha1, header.verifier);
}

BlockKeys KeysOf(FieldReader fields, const WorkbookPassword& password) {
    if (fields.Read<uint16_t>() != kRc4Method) ThrowUnsupported("XOR obfuscation");
    const auto major = fields.Read<uint16_t>();
    fields.Take(2);  // the minor version
    return major == kPlainRc4Version ? PlainRc4Keys(fields, password) : CryptoApiKeys(fields, password);
}

/// How much of the start of a record's body is left in the clear.
size_t ClearBytes(const XlsRecord& record) {
    switch (record.type) {
        case XlsRecordType::Begin:
        case XlsRecordType::FilePassword:
        case XlsRecordType::UserLock:
        case XlsRecordType::FileLock:
        case XlsRecordType::InterfaceHeader:
        case XlsRecordType::RevisionInfo:
        case XlsRecordType::RevisionHeader:
            return record.body.size();
        case XlsRecordType::SheetTab:
            // The sheet's offset is in the clear, and the rest of the tab, with its name, is
            // encrypted.
            return std::min(record.body.size(), sizeof(uint32_t));
        default:
            return 0;
    }
}

}  // namespace

void DecryptXls(std::string& stream, const WorkbookPassword& password) {
    std::string_view rest = stream;
    std::optional<XlsRecord> record;
    do {
        record = TakeXlsRecord(rest);
        if (!record || record->type == XlsRecordType::End) return;
    } while (record->type != XlsRecordType::FilePassword);
    const BlockKeys keys = KeysOf(FieldReader(record->body), password);

    // The cipher runs over the clear bytes too, so all is decrypted and the right stretches are copied back.
    std::string decrypted;
    // Blocks are counted from the start of the stream, not of a record: byte 2500 belongs to block
    // 2, at position 452 of that block's key stream.
    for (uint32_t block = 0; decrypted.size() < stream.size(); ++block) {
        decrypted += ApplyRc4(keys(block), std::string_view(stream).substr(decrypted.size(), kBlockSize));
    }
    // `rest` still starts after the FilePassword record. Only bodies are overwritten and the
    // stream keeps its length, so the headers and the views into the stream stay valid during the
    // walk.
    while ((record = TakeXlsRecord(rest))) {
        const std::string_view secret = record->body.substr(ClearBytes(*record));
        const size_t offset = secret.data() - stream.data();
        decrypted.copy(stream.data() + offset, secret.size(), offset);
    }
}

}  // namespace vesk
