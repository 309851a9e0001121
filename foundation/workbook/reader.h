#pragma once

#include <string>
#include <string_view>

#include "foundation/workbook/password.h"
#include "foundation/workbook/sheet.h"

namespace vesk {

/// Reads .xlsx files (open, Standard and Agile encryption) and .xls files (BIFF8: open, RC4 and RC4 CryptoAPI),
/// recognised by their content. Keep the reader between loads: it remembers the keys that it has derived.
class WorkbookReader {
public:
    explicit WorkbookReader(std::string_view password) : password_(password) {}

    /// Throws WorkbookError for a wrong password, a damaged file, or one that unpacks to an absurd size.
    Workbook Read(std::string_view file);

private:
    WorkbookPassword password_;
};

}  // namespace vesk
