/*
 * Gives the workbook tests their fixture files, a matcher that finds part of a WorkbookError's
 * message, and a readable dump of a Sheet for failed expectations.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/files/files.h"
#include "foundation/workbook/sheet.h"

namespace vesk {

/// That of the files that fixtures/make_fixtures.py makes.
inline constexpr std::string_view kFixturePassword = "135790";

inline std::string Fixture(const std::string& name) {
    return ReadFile(VESK_FIXTURES "/" + name).value();
}

inline auto FailsWith(const std::string& reason) {
    return testing::ThrowsMessage<WorkbookError>(testing::HasSubstr(reason));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Sheet's namespace.
inline void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.name;
    for (const SheetRow& row : sheet.rows) {
        *out << "\n  ";
        for (const Cell& cell : row.cells) *out << (cell.Text() ? "'" : "") << cell.ToString().substr(0, 30) << '|';
    }
}

}  // namespace vesk
