/*
 * Turns a password into the bytes and stretched hashes that keys come from, and checks a decrypted
 * verifier against its hash.
 */
#include "foundation/workbook/password.h"

#include "foundation/text/strings.h"
#include "foundation/workbook/bytes.h"

namespace vesk {

WorkbookPassword::WorkbookPassword(std::string_view text) {
    for (const char16_t unit : ToUtf16(text)) bytes_ += LittleEndian(unit);
}

const std::string& WorkbookPassword::Stretched(HashKind kind, std::string_view salt, uint32_t rounds) {
    // Empty means not yet computed, so an entry left behind by a throw is computed on the next
    // call. Map entries don't move, so returned references survive later insertions.
    std::string& hash = stretched_[{kind, std::string(salt), rounds}];
    if (hash.empty()) hash = Rehash(kind, Hash(kind, std::string(salt) + bytes_), rounds);
    return hash;
}

void RequireRightPassword(HashKind kind, std::string_view verifier, std::string_view hash) {
    const std::string expected = Hash(kind, verifier);
    if (hash.size() < expected.size()) ThrowDamaged("its password verifier is cut short");
    // Only the front is compared: of a 20-byte hash padded to 32, the last 12 bytes are ignored.
    if (!hash.starts_with(expected)) throw WorkbookError("the workbook's password is wrong");
}

}  // namespace vesk
