#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/enum.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"
#include "foundation/workbook/sheet.h"
#include "shared/meta/meta_log.h"
#include "shared/model/value_types.h"

// The ways in which a row type reads its cells. Whatever can't be read throws WorkbookError, which fails the row.

namespace vesk {

[[noreturn]] void FailNumber(std::string_view text);

/// A decimal number that fits `T`.
template <class T>
T NumberOf(std::string_view text) {
    const std::optional<T> number = Parse<T>(text);
    if (!number) FailNumber(text);
    return *number;
}

/// The member that the text names, by its name or by its number.
template <NamedEnum E>
std::optional<E> MemberOf(std::string_view text) {
    if (const std::optional<E> member = ParseEnum<E>(text)) return member;
    const auto number = Parse<std::underlying_type_t<E>>(text);
    if (number && IsEnumMember(static_cast<E>(*number))) return static_cast<E>(*number);
    return std::nullopt;
}

/// The parts of one piece of a list, of which there must be at least `count`. They point into `piece`.
std::vector<std::string_view> PartsOf(std::string_view piece, std::string_view separator, size_t count);

/// A cell that lists pieces between "|", each of at least `count` parts between `separator`: what `read` makes of each
/// piece's parts, where it makes something (it logs what it can't). An empty cell lists nothing.
template <class T, class Read>
std::vector<T> PiecesOf(std::string_view text, std::string_view separator, size_t count, Read read) {
    std::vector<T> items;
    if (text.empty()) return items;
    for (const std::string_view piece : Split(text, "|")) {
        if (std::optional<T> item = read(PartsOf(piece, separator, count))) items.push_back(std::move(*item));
    }
    return items;
}

/// "x#y"; the empty text is the origin.
Vector VectorOf(std::string_view text);

/// One row of a sheet, read by column.
class RowReader {
public:
    explicit RowReader(const SheetRow& row) : row_(row) {}

    /// Any cell in text form, with the empty text for none.
    std::string TextOrEmpty(size_t column) const { return At(column).ToString(); }
    /// The same, but there must be a cell.
    std::string Text(size_t column) const;
    /// A cell that holds a text, or the empty text for none. A number is refused.
    std::string String(size_t column) const;
    /// The same, but there must be a cell.
    std::string RequiredString(size_t column) const;

    /// These parse the cell's text, so a fraction is refused.
    uint8_t Byte(size_t column) const { return NumberOf<uint8_t>(Text(column)); }
    int16_t Short(size_t column) const { return NumberOf<int16_t>(Text(column)); }
    int32_t Int(size_t column) const { return NumberOf<int32_t>(Text(column)); }
    int64_t Long(size_t column) const { return NumberOf<int64_t>(Text(column)); }
    float Float(size_t column) const { return NumberOf<float>(Text(column)); }

    /// These give 0 for no cell, and round a fraction to the nearest integer, halves to the even one.
    uint8_t ReadStreamByte(size_t column) const;
    int16_t ReadStreamShort(size_t column) const;
    int32_t ReadStreamInt(size_t column) const;
    float ReadStreamFloat(size_t column) const;
    Vector ReadStreamVector(size_t column) const;

    bool Yes(size_t column) const { return TextOrEmpty(column) == "是"; }
    bool RequiredYes(size_t column) const { return Text(column) == "是"; }

    /// The cell must name a member.
    template <NamedEnum E>
    E Strict(size_t column) const {
        const std::string text = String(column);
        const std::optional<E> member = MemberOf<E>(text);
        if (!member) FailMember(text, EnumInfoOf(E{}));
        return *member;
    }

    /// A cell that names no member gives `fallback`.
    template <NamedEnum E>
    E Lenient(size_t column, E fallback = {}) const {
        return MemberOf<E>(Text(column)).value_or(fallback);
    }

    /// The column that was read last: the one to blame for a failure.
    size_t Column() const { return column_; }

private:
    const Cell& At(size_t column) const { return row_[column_ = column]; }
    [[noreturn]] static void FailMember(std::string_view text, const EnumInfo& enumeration);

    const SheetRow& row_;
    mutable size_t column_ = 0;
};

}  // namespace vesk
