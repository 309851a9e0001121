/*
 * Builds a workbook from cells that arrive in any order, growing rows and columns on demand. Set
 * goes through Reach, which charges Spend before it allocates, so an absurd size throws first. The
 * count only rises: overwriting a text charges again.
 */
#include "foundation/workbook/workbook_builder.h"

#include <cmath>

#include "foundation/workbook/bytes.h"

namespace vesk {
namespace {

constexpr size_t kMaxRows = 1 << 20;
constexpr size_t kMaxColumns = 1 << 14;
constexpr size_t kMaxBytes = 64 << 20;

}  // namespace

size_t WorkbookBuilder::AddSheet(std::string name) {
    Spend(sizeof(Sheet) + name.size());
    workbook_.push_back({std::move(name)});
    return workbook_.size() - 1;
}

void WorkbookBuilder::Set(size_t sheet, size_t row, size_t column, Cell cell) {
    // Dropping empty cells first means that they never extend a row, so each row ends with a cell
    // that holds something.
    if (cell.IsEmpty()) return;
    if (row >= kMaxRows || column >= kMaxColumns) ThrowDamaged("a cell lies outside its sheet");
    if (cell.Number() && !std::isfinite(*cell.Number())) ThrowDamaged("a number is not finite");
    if (cell.Text()) Spend(cell.Text()->size());
    Reach(Reach(workbook_[sheet].rows, row).cells, column) = std::move(cell);
}

template <class T>
T& WorkbookBuilder::Reach(std::vector<T>& items, size_t index) {
    if (index >= items.size()) {
        // Only the growth is charged: reaching index 9 with 4 items present pays for 6.
        Spend((index + 1 - items.size()) * sizeof(T));
        items.resize(index + 1);
    }
    return items[index];
}

void WorkbookBuilder::Spend(size_t bytes) {
    spent_ += bytes;
    if (spent_ > kMaxBytes) ThrowTooLarge();
}

}  // namespace vesk
