#include "foundation/workbook/sheet.h"

#include "foundation/text/format.h"
#include "foundation/text/parse.h"

namespace vesk {

std::string Cell::ToString() const {
    if (const std::string* text = Text()) return *text;
    if (const double* number = Number()) {
        // Most are whole, and those are far quicker to write as integers.
        const auto whole = SaturateTo<int32_t>(*number);
        return whole == *number ? std::to_string(whole) : ToText(*number);
    }
    if (const bool* flag = Flag()) return ToText(*flag);
    return {};
}

const Cell& SheetRow::operator[](size_t column) const {
    static const Cell kNothing;
    return column < cells.size() ? cells[column] : kNothing;
}

}  // namespace vesk
