#pragma once

#include <string>
#include <string_view>

#include "foundation/workbook/compound_file.h"
#include "foundation/workbook/password.h"

// An encrypted .xlsx file is a compound file of two streams: a description, and the package (MS-OFFCRYPTO 2.3.4).

namespace vesk {

inline constexpr char kEncryptionInfoStream[] = "EncryptionInfo";
inline constexpr char kEncryptedPackageStream[] = "EncryptedPackage";

/// Undoes Standard or Agile encryption.
std::string DecryptXlsx(std::string_view info, std::string_view encrypted_package, WorkbookPassword& password);

/// Applies Standard encryption, whose key is the quicker to derive.
CompoundStreams EncryptXlsx(std::string package, WorkbookPassword& password);

}  // namespace vesk
