/*
 * Tells a workbook's format by its content and hands it to the matching parser. Zip archives go
 * straight to ReadXlsx, while the streams of a compound file decide which decryption runs before
 * parsing. Both decryptions share password_, which is how a key derived for one file can serve the
 * next.
 */
#include "foundation/workbook/reader.h"

#include "foundation/workbook/bytes.h"
#include "foundation/workbook/xls.h"
#include "foundation/workbook/xls_encryption.h"
#include "foundation/workbook/xlsx.h"
#include "foundation/workbook/xlsx_encryption.h"

namespace vesk {
namespace {

constexpr size_t kMaxFileSize = 32 << 20;
constexpr char kXlsStream[] = "Workbook";
constexpr char kOlderXlsStream[] = "Book";

}  // namespace

Workbook WorkbookReader::Read(std::string_view file) {
    if (file.size() > kMaxFileSize) ThrowTooLarge();
    if (file.starts_with("PK")) return ReadXlsx(file);
    if (!IsCompoundFile(file)) throw WorkbookError("the file is not a workbook");

    CompoundStreams streams =
        ReadCompoundFile(file, {kEncryptionInfoStream, kEncryptedPackageStream, kXlsStream, kOlderXlsStream});
    if (streams.contains(kEncryptionInfoStream)) {
        // operator[] inserts what it doesn't find, so an absent package stream reaches DecryptXlsx
        // as an empty string.
        return ReadXlsx(DecryptXlsx(streams[kEncryptionInfoStream], streams[kEncryptedPackageStream], password_));
    }
    if (streams.contains(kXlsStream)) {
        // Decrypts in place: the next line parses the same string.
        DecryptXls(streams[kXlsStream], password_);
        return ReadXls(streams[kXlsStream]);
    }
    if (streams.contains(kOlderXlsStream)) ThrowUnsupported("a format older than BIFF8");
    ThrowDamaged("its container holds no sheets");
}

}  // namespace vesk
