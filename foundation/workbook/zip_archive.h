#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/workbook/sheet.h"

struct zip;

namespace vesk {

/// What `ZipArchive::Read` throws when an entry's password check fails. With one password for all entries, that is
/// only a wrong password if no other entry opens.
inline constexpr std::string_view kWrongZipPassword = "the archive's password is wrong";

/// A zip archive in memory, open or under a password (traditional or AES). It refers to `bytes`, which must outlive
/// it. Whatever fails throws WorkbookError; an entry that fails leaves the others readable.
class ZipArchive {
public:
    explicit ZipArchive(std::string_view bytes, std::string_view password = {});

    /// The entries' names in archive order, as UTF-8. A name may occur twice.
    const std::vector<std::string>& Names() const { return names_; }
    /// The content of the entry at this position in `Names`.
    std::string Read(size_t index) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::string password_;
    std::vector<std::string> names_;
};

struct ZipEntry {
    std::string name;
    std::string content;
};

/// The bytes of an archive of these entries, whose names must differ: with AES-256, or open if the password is empty.
std::string WriteZip(std::span<const ZipEntry> entries, std::string_view password = {});

}  // namespace vesk
