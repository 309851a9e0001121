#pragma once

#include <string>
#include <string_view>

#include "foundation/workbook/sheet.h"

namespace vesk {

/// The bytes of an .xlsx file: with Standard encryption, or open if the password is empty.
std::string WriteWorkbook(const Workbook& workbook, std::string_view password = {});

}  // namespace vesk
