/*
 * Turns cells into typed values and reports what it can't turn as a WorkbookError. Numbers take
 * one of two routes: the header's readers parse the cell's text, while the ReadStream ones go
 * through Converted, which looks at the kind of cell. Each access by column passes through At,
 * which notes the column, so that the loader can name it after a throw.
 */
#include "shared/meta/row_reader.h"

#include <cmath>
#include <limits>

namespace vesk {
namespace {

// The order of the cases matters: Number() is dereferenced without a check, once empty, text and
// flag cells have been dealt with.
template <class T>
T Converted(const Cell& cell) {
    if (cell.IsEmpty()) return 0;
    if (const std::string* text = cell.Text()) return NumberOf<T>(*text);
    if (const bool* flag = cell.Flag()) return *flag ? 1 : 0;
    // Rounding comes before the range check: for a uint8_t, 255.4 becomes 255 and fits, while
    // 255.5 becomes 256 and is refused. The check has to precede the cast, which is undefined for
    // a value out of range.
    const double number = std::is_integral_v<T> ? std::nearbyint(*cell.Number()) : *cell.Number();
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
        FailNumber(cell.ToString());
    }
    return static_cast<T>(number);
}

// Needs both coordinates; the third is set to 0.
Vector PointOf(std::string_view text) {
    const auto parts = PartsOf(text, "#", 2);
    return {NumberOf<float>(parts[0]), NumberOf<float>(parts[1]), 0};
}

void RequireContent(const Cell& cell) {
    if (cell.IsEmpty()) throw WorkbookError("the cell is empty");
}

}  // namespace

void FailNumber(std::string_view text) {
    throw WorkbookError(Format("\"{0}\" is not a number that fits", text));
}

std::vector<std::string_view> PartsOf(std::string_view piece, std::string_view separator, size_t count) {
    std::vector<std::string_view> parts = Split(piece, separator);
    // Extra parts are let through: "a:1:x" with a count of 2 returns three parts, and a caller
    // that indexes the first two ignores the last.
    if (parts.size() < count) {
        throw WorkbookError(Format("\"{0}\" needs {1} parts separated by \"{2}\"", piece, count, separator));
    }
    return parts;
}

Vector VectorOf(std::string_view text) {
    return text.empty() ? Vector{} : PointOf(text);
}

std::string RowReader::Text(size_t column) const {
    // An empty cell would otherwise pass as the empty text.
    RequireContent(At(column));
    return TextOrEmpty(column);
}

std::string RowReader::String(size_t column) const {
    const Cell& cell = At(column);
    if (const std::string* text = cell.Text()) return *text;
    if (!cell.IsEmpty()) throw WorkbookError(Format("{0} is not a text", cell.ToString()));
    return {};
}

std::string RowReader::RequiredString(size_t column) const {
    RequireContent(At(column));
    return String(column);
}

uint8_t RowReader::ReadStreamByte(size_t column) const {
    return Converted<uint8_t>(At(column));
}

int16_t RowReader::ReadStreamShort(size_t column) const {
    return Converted<int16_t>(At(column));
}

int32_t RowReader::ReadStreamInt(size_t column) const {
    return Converted<int32_t>(At(column));
}

float RowReader::ReadStreamFloat(size_t column) const {
    return Converted<float>(At(column));
}

Vector RowReader::ReadStreamVector(size_t column) const {
    // Goes through Text, so an empty cell throws here instead of giving 0.
    return PointOf(Text(column));
}

void RowReader::FailMember(std::string_view text, const EnumInfo& enumeration) {
    throw WorkbookError(Format("\"{0}\" is not a {1}", text, enumeration.Name()));
}

}  // namespace vesk
