#include "foundation/workbook/reader.h"
#include "foundation/workbook/writer.h"
#include "foundation/workbook/xls.h"
#include "foundation/workbook/zip_archive.h"

namespace vesk {
namespace {

/// A sound package around any sheet, since a package's checksums would stop nearly every change short of the XML.
std::string PackageAround(std::string_view sheet) {
    static const std::string model = WriteWorkbook({{"Sheet", {{{Cell("shared")}}}}});
    const ZipArchive archive(model);
    std::vector<ZipEntry> entries;
    for (const std::string& name : archive.Names()) {
        entries.push_back({name, name.ends_with("sheet1.xml") ? std::string(sheet) : archive.Read(entries.size())});
    }
    return WriteZip(entries);
}

}  // namespace

/// The input is a whole file, one sheet's XML, or a bare .xls stream.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static WorkbookReader reader("135790");
    const std::string_view input(data, size);
    try {
        if (input.starts_with("\x09\x08"))
            ReadXls(input);
        else if (input.starts_with('<'))
            reader.Read(PackageAround(input));
        else
            reader.Read(input);
    } catch (const WorkbookError&) {
    }
    return 0;
}

}  // namespace vesk
