/*
 * Fills the static tables with the sample game from text sources. The files are read and parsed
 * once, and each SampleTables then loads the parsed sheets into tables that its base class has
 * just emptied.
 */
#include "tests/support/tables/tables.h"

#include <nlohmann/json.hpp>

#include "foundation/files/files.h"
#include "foundation/workbook/text_table.h"
#include "shared/meta/meta_factory.h"

namespace vesk::test {
namespace {

struct SampleWorkbook {
    std::string name;
    Workbook sheets;
};

std::string ReadAssetSource(const std::string& path) {
    return ReadFile(std::filesystem::path(VESK_ASSET_SOURCES) / path).value();
}

/// In the archive's order.
std::vector<SampleWorkbook> ReadSample() {
    // The listed names lead and the remaining types follow in their own order: with B, C listed
    // and types A, B, C, the result is B, C, A.
    std::vector<std::string> names = nlohmann::json::parse(ReadAssetSource("pack.json")).at("tables").at("first");
    for (const MetaFactory::ExcelType& type : MetaFactory::ExcelTypes()) {
        if (std::ranges::count(names, type.name) == 0) names.emplace_back(type.name);
    }
    std::vector<SampleWorkbook> sample;
    for (const std::string& name : names) {
        sample.push_back({name, ParseTextTable(ReadAssetSource("tables/" + name + ".tsv"))});
    }
    return sample;
}

}  // namespace

SampleTables::SampleTables() {
    // Shared by all fixtures of the process.
    static const std::vector<SampleWorkbook> sample = ReadSample();
    for (const SampleWorkbook& workbook : sample) {
        const LoadResult result = MetaFactory::LoadSheets(workbook.name, workbook.sheets);
        if (result.failure) throw WorkbookError(result.failure->ToString());
    }
}

}  // namespace vesk::test
