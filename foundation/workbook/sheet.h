#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace vesk {

/// Why an archive, a workbook or a cell can't be read. The text never holds a password.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing, a number, a text or a flag. An empty text is a text. A formula is its saved result, a date its serial
/// number, and an error value nothing.
class Cell {
public:
    Cell() = default;
    explicit Cell(double number) : value_(number) {}
    explicit Cell(std::string text) : value_(std::move(text)) {}
    explicit Cell(std::same_as<bool> auto flag) : value_(flag) {}

    bool IsEmpty() const { return value_.index() == 0; }
    /// Each of these is null unless the cell holds that kind. A number is always finite.
    const double* Number() const { return std::get_if<double>(&value_); }
    const std::string* Text() const { return std::get_if<std::string>(&value_); }
    const bool* Flag() const { return std::get_if<bool>(&value_); }

    /// Any kind as text: "3" for 3.0, "2.5", "True", and "" for nothing.
    std::string ToString() const;

    bool operator==(const Cell&) const = default;

private:
    std::variant<std::monostate, double, std::string, bool> value_;
};

struct SheetRow {
    /// Up to the last cell that holds something.
    std::vector<Cell> cells;

    /// Any column may be asked for; those past the end are empty.
    const Cell& operator[](size_t column) const;
    bool operator==(const SheetRow&) const = default;
};

struct Sheet {
    std::string name;
    /// From the sheet's first row to its last that holds something. Blank rows in between are there, without cells.
    std::vector<SheetRow> rows;

    bool operator==(const Sheet&) const = default;
};

/// The sheets in the order of their tabs.
using Workbook = std::vector<Sheet>;

}  // namespace vesk
