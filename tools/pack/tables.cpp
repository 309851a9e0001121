/*
 * Turns the text tables into workbooks and packs them, in a set order, into one archive.
 */
#include <nlohmann/json.hpp>

#include "foundation/workbook/text_table.h"
#include "foundation/workbook/writer.h"
#include "foundation/workbook/zip_archive.h"
#include "tools/pack/sources.h"
#include "tools/pack/steps.h"

namespace vesk {

void PackTables(const PackFolders& folders) {
    const nlohmann::json settings = ReadPackSettings(folders.source, "tables");
    const std::vector<std::string> first = settings.at("first");
    const std::string workbook_password = settings.at("workbook_password");
    const std::string archive_password = settings.at("archive_password");

    // One loader goes by the archive's order, and a table must come after those that it refers to.
    std::vector<std::filesystem::path> tables = FilesBelow(folders.source / "tables", ".tsv");
    // The sort key is a table's position in `first`. Tables not listed there share the end
    // position, and the stable sort keeps them in path order after the listed ones: with `first` =
    // [c], the tables a, b, c become c, a, b.
    std::ranges::stable_sort(tables, {}, [&](const std::filesystem::path& table) {
        return std::ranges::find(first, table.stem().string());
    });

    std::vector<ZipEntry> entries;
    for (const std::filesystem::path& table : tables) {
        entries.push_back(
            {table.stem().string() + ".bytes", WriteWorkbook(ParseTextTable(ReadSource(table)), workbook_password)});
    }
    WriteOutput(folders.output / "tables/config.bytes", WriteZip(entries, archive_password));
}

}  // namespace vesk
