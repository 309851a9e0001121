/*
 * Parses tab-separated text into sheets, line by line. Each line that is kept becomes a row of the
 * latest sheet, and ParseField decides the kind of each cell. The only state carried between lines
 * is the current sheet's header, whose marks can force columns to text.
 */
#include "foundation/workbook/text_table.h"

#include "foundation/text/format.h"
#include "foundation/text/parse.h"

namespace vesk {
namespace {

constexpr char kTextMark = '\'';
constexpr std::string_view kSheetMark = "## ";
constexpr std::string_view kRemarkMark = "# ";

std::string Unescape(std::string_view field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // A backslash that ends the field or precedes any other character stays as it is. Pairs
        // are consumed whole, so `\\n` gives a backslash and an n, not a line break.
        const char next = field[i] == '\\' && i + 1 < field.size() ? field[i + 1] : '\0';
        const char escaped = next == 'n' ? '\n' : next == 't' ? '\t' : next == '\\' ? '\\' : '\0';
        text += escaped ? escaped : field[i];
        if (escaped) ++i;
    }
    return text;
}

Cell ParseField(std::string_view field, bool text_column) {
    if (field.empty()) return {};
    if (field.starts_with(kTextMark)) return Cell(Unescape(field.substr(1)));
    const std::optional<double> number = text_column ? std::nullopt : Parse<double>(field);
    // A number must print back exactly as it was written: "1.50" parses to 1.5, prints as "1.5"
    // and so stays text.
    return number && ToText(*number) == field ? Cell(*number) : Cell(Unescape(field));
}

}  // namespace

Workbook ParseTextTable(std::string_view text) {
    Workbook workbook;
    std::vector<std::string_view> header;
    for (std::string_view line : Split(text, "\n")) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A sheet line passes this test because its second character is `#`, not a space. A row
        // whose first text starts with "# " needs a leading `'` to be kept.
        if (IsBlank(line) || line.starts_with(kRemarkMark)) continue;
        if (line.starts_with(kSheetMark)) {
            workbook.push_back({std::string(Trim(line.substr(kSheetMark.size())))});
            continue;
        }
        if (workbook.empty()) workbook.push_back({"Sheet1"});

        const std::vector<std::string_view> fields = Split(line, "\t");
        // Must run before the row is added, since having no rows is what marks the header line.
        if (workbook.back().rows.empty()) header = fields;
        std::vector<Cell>& cells = workbook.back().rows.emplace_back().cells;
        for (size_t column = 0; column < fields.size(); ++column) {
            const bool text_column = column < header.size() && header[column].starts_with(kTextMark);
            cells.push_back(ParseField(fields[column], text_column));
        }
        while (!cells.empty() && cells.back().IsEmpty()) cells.pop_back();
    }
    return workbook;
}

}  // namespace vesk
