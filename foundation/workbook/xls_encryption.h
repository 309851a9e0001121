#pragma once

#include <string>

#include "foundation/workbook/password.h"

namespace vesk {

/// Undoes RC4 or RC4 CryptoAPI encryption (MS-OFFCRYPTO 2.3.5 and 2.3.6) of an .xls stream. An open one stays as it is.
void DecryptXls(std::string& stream, const WorkbookPassword& password);

}  // namespace vesk
