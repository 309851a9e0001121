#pragma once

#include <string_view>

#include "foundation/workbook/sheet.h"

namespace vesk {

/// Reads an open or decrypted .xlsx package (ECMA-376): a zip archive of XML documents.
Workbook ReadXlsx(std::string_view package);

}  // namespace vesk
