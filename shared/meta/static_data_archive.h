#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/workbook/sheet.h"
#include "shared/meta/meta_log.h"

namespace vesk {

/// Loads a workbook file into its table. A failure is logged with its place and reason, and gives false.
bool LoadWorkbook(std::string_view name, std::string_view file, const MetaLog& log = {});

/// The archive's bytes are damaged: they are no zip archive, or an entry can't be unpacked (a checksum that fails,
/// a password check that fails while other entries open). A fresh copy may help, where a wrong password would not.
class DamagedArchive : public WorkbookError {
public:
    using WorkbookError::WorkbookError;
};

/// The archive that holds one workbook for each table, unpacked into memory.
class StaticDataArchive {
public:
    /// Throws WorkbookError if nothing in it can be unpacked with this password, and DamagedArchive if its bytes are
    /// damaged. A workbook that is unpacked but can't be read fails alone, when it is loaded.
    StaticDataArchive(std::string_view bytes, std::string_view password);

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// As `LoadWorkbook`. A name that the archive lacks gives false, without a message.
    bool Load(std::string_view name, const MetaLog& log = {}) const;
    /// Loads every workbook in archive order, and tells whether all went well.
    bool LoadAll(const MetaLog& log = {}) const;

private:
    struct Entry {
        std::string name;
        std::string file;
    };

    const Entry* Find(std::string_view name) const;

    std::vector<Entry> entries_;
};

}  // namespace vesk
