/*
 * Opens the input as an archive and reads each entry; a WorkbookError is an accepted outcome.
 */
#include "foundation/workbook/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        const vesk::ZipArchive archive({data, size}, "135790");
        for (size_t index = 0; index < archive.Names().size(); ++index) archive.Read(index);
    } catch (const vesk::WorkbookError&) {
    }
    return 0;
}
