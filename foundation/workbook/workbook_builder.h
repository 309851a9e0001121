#pragma once

#include "foundation/workbook/sheet.h"

namespace vesk {

/// Collects cells in any order. A few bytes of a file can name a far cell or repeat a long text, so it keeps count of
/// what it has allocated and throws when that becomes absurd.
class WorkbookBuilder {
public:
    /// Answers the sheet's position.
    size_t AddSheet(std::string name);
    void Set(size_t sheet, size_t row, size_t column, Cell cell);
    Workbook Finish() { return std::move(workbook_); }

private:
    template <class T>
    T& Reach(std::vector<T>& items, size_t index);
    void Spend(size_t bytes);

    Workbook workbook_;
    size_t spent_ = 0;
};

}  // namespace vesk
