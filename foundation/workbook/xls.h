#pragma once

#include <string_view>

#include "foundation/workbook/sheet.h"

namespace vesk {

/// Reads the open or decrypted "Workbook" stream of an .xls file.
Workbook ReadXls(std::string_view stream);

}  // namespace vesk
