#pragma once

#include <string_view>

#include "foundation/workbook/sheet.h"

namespace vesk {

/// A workbook from its reviewable form: a line a row, with tabs between the cells.
///
/// - An empty field is no cell. A plain decimal number (`12`, `-0.5`; not `007` or `1.50`) is a number. All else is
/// text.
/// - A leading `'` makes the rest text, so `'12` is the text "12" and `'` alone the empty text. On a header it does
/// that
///   for its whole column.
/// - `\n`, `\t` and `\\` in a text are a line break, a tab and a backslash.
/// - A line `## name` starts a sheet, whose first line is again its header. Blank lines and lines that start with `# `
///   are skipped.
Workbook ParseTextTable(std::string_view text);

}  // namespace vesk
