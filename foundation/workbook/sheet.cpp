#include "foundation/workbook/sheet.h"

#include "foundation/text/format.h"

namespace vesk {

std::string Cell::ToString() const {
    if (const std::string* text = Text()) return *text;
    if (const double* number = Number()) return ToText(*number);
    if (const bool* flag = Flag()) return ToText(*flag);
    return {};
}

const Cell& SheetRow::operator[](size_t column) const {
    static const Cell kNothing;
    return column < cells.size() ? cells[column] : kNothing;
}

}  // namespace vesk
