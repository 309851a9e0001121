// A first load of the sample archive with 5,000 items, against what no reader could avoid: deriving each workbook's
// key, and unpacking the archive and the workbooks in it.

#include <nlohmann/json.hpp>

#include "benchmarks/support/report.h"
#include "foundation/files/files.h"
#include "foundation/workbook/reader.h"
#include "foundation/workbook/writer.h"
#include "foundation/workbook/zip_archive.h"
#include "shared/meta/meta_factory.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/static_data_archive.h"

namespace vesk {
namespace {

constexpr int kRuns = 9;
constexpr size_t kItems = 5000;
/// Above the sample's own items and skins, and below its equipment.
constexpr int kFirstFreeId = 2000;
constexpr uint32_t kKeyRounds = 50'000;

/// Copies of the sample's rows, each with an id, a name and a description of its own.
void GrowItems(Sheet& sheet) {
    const size_t samples = sheet.rows.size() - 1;
    for (size_t count = samples; count < kItems; ++count) {
        SheetRow row = sheet.rows[1 + count % samples];
        row.cells[0] = Cell(static_cast<double>(kFirstFreeId + count));
        for (const size_t column : {1, 2}) row.cells[column] = Cell(row[column].ToString() + std::to_string(count));
        sheet.rows.push_back(std::move(row));
    }
}

void Unpack(const ZipArchive& archive) {
    for (size_t index = 0; index < archive.Names().size(); ++index) archive.Read(index);
}

void Measure() {
    const nlohmann::json settings = nlohmann::json::parse(ReadFile(VESK_PACK_SETTINGS).value()).at("tables");
    const std::string archive_password = settings.at("archive_password");
    const std::string workbook_password = settings.at("workbook_password");

    const std::string sample_bytes = ReadFile(VESK_ARCHIVE).value();
    const ZipArchive sample(sample_bytes, archive_password);
    std::vector<ZipEntry> entries;
    std::vector<std::string> open_packages;
    for (const std::string& name : sample.Names()) {
        Workbook workbook = WorkbookReader(workbook_password).Read(sample.Read(entries.size()));
        if (name == "29道具.bytes") GrowItems(workbook.at(0));
        entries.push_back({name, WriteWorkbook(workbook, workbook_password)});
        open_packages.push_back(WriteWorkbook(workbook));
    }
    const std::string archive = WriteZip(entries, archive_password);

    const double ours = bench::MedianMilliseconds(kRuns, [&] {
        ResetMetaTables();
        MetaFactory::SetWorkbookPassword({});  // forgets the keys of the run before
        MetaFactory::SetWorkbookPassword(workbook_password);
        if (!StaticDataArchive(archive, archive_password).LoadAll() ||
            MetaTable<PropObject>::ItemList().size() < kItems) {
            throw std::runtime_error("the grown archive did not load");
        }
    });
    const double floor = bench::MedianMilliseconds(kRuns, [&] {
        Unpack(ZipArchive(archive, archive_password));
        for (const std::string& package : open_packages) {
            WorkbookPassword(workbook_password).Stretched(HashKind::Sha1, "any sixteen byte", kKeyRounds);
            Unpack(ZipArchive(package));
        }
    });
    bench::Report("tables", ours, floor, "ms");
}

}  // namespace
}  // namespace vesk

int main() {
    vesk::Measure();
}
