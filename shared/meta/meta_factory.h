#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/workbook/sheet.h"
#include "shared/meta/meta_log.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/battles.h"
#include "shared/meta/rows/random_items.h"

namespace vesk {

struct EquipmentObject;

/// A row type fills itself from one row of a sheet. It then replaces the row with its key, unless it has a rule of
/// its own: a static `Insert(row, log)` that tells whether the row counts as loaded.
template <class T>
concept IExcelRow = requires(T row, const RowReader& reader, const MetaLog& log) { row.LoadFromReader(reader, log); };

/// Why a workbook was not read to its end.
struct LoadFailure {
    std::string workbook;
    std::string sheet;
    /// Counted from 1, as a spreadsheet shows them; 0 if no row is to blame.
    size_t row = 0;
    size_t column = 0;
    std::string reason;

    std::string ToString() const;
};

struct LoadResult {
    size_t count = 0;
    /// The rows before the failure stay in their table.
    std::optional<LoadFailure> failure;
};

/// Fills the tables from workbooks, and reads the lists that several row types keep in one cell.
class MetaFactory {
public:
    struct ExcelType {
        std::string_view name;
        /// Reads and inserts one row. Workbooks that fill the same table share it.
        bool (*load_row)(const RowReader& reader, const MetaLog& log);
    };

    static constexpr std::string_view IconBaseDirectory = "图";
    static constexpr std::string_view DefaultIcon = "图标/Common/Missing";

    /// Every workbook's name and row type. This is not an order to load them in: rows refer to other tables by name,
    /// and find only what was loaded before them.
    static std::span<const ExcelType> ExcelTypes();

    /// Setting the same password again keeps the keys that were derived from it.
    static void SetWorkbookPassword(std::string_view password);

    /// Loads the bytes of a workbook file into the table that its name selects.
    [[nodiscard]] static LoadResult LoadStream(std::string_view excel_name, std::string_view stream,
                                               const MetaLog& log = {});
    /// The same for a workbook that is already open.
    [[nodiscard]] static LoadResult LoadSheets(std::string_view excel_name, const Workbook& workbook,
                                               const MetaLog& log = {});

    /// "gain:value|…". A malformed piece ends the list, but does not fail the row.
    static std::vector<IntItem> ParseGain(std::string_view text, const MetaLog& log);
    /// "instruction:level|…", as forgiving as `ParseGain`.
    static std::vector<SkillLevel> ParseSkill(std::string_view text, const MetaLog& log);
    /// "item:weight:min:max|…"
    static std::vector<RandomPropItem> ParseRandomPropItem(std::string_view text, const MetaLog& log);
    /// "currency:min:max|…"
    static std::vector<RandomCurrencyItem> ParseRandomCurrencyItem(std::string_view text);
    /// The empty text is 0.
    static int32_t ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);

    /// No piece has a successor of its own: the next level is the row with the same part and a higher level.
    static MetaRow<EquipmentObject> GetNextLevelEquipment(const EquipmentObject&) { return nullptr; }
};

}  // namespace vesk
