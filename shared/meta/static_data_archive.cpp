/*
 * Unpacks a password-protected zip of workbooks into memory and feeds them to their tables by
 * name. The constructor does all the unpacking and decides whether a failure means a wrong
 * password or damaged bytes. Loading comes later and can fail for one workbook without touching
 * the others.
 */
#include "shared/meta/static_data_archive.h"

#include <algorithm>

#include "foundation/log/log.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/workbook/zip_archive.h"
#include "shared/meta/meta_factory.h"

namespace vesk {
namespace {

bool Report(const std::optional<LoadFailure>& failure) {
    if (failure) LogError("Static data: {0}", *failure);
    return !failure;
}

}  // namespace

bool LoadWorkbook(std::string_view name, std::string_view file, const MetaLog& log) {
    return Report(MetaFactory::LoadStream(name, file, log).failure);
}

StaticDataArchive::StaticDataArchive(std::string_view bytes, std::string_view password) {
    // The lambda lets zip be const while an error in opening the archive is turned into
    // DamagedArchive.
    const ZipArchive zip = [&] {
        try {
            return ZipArchive(bytes, password);
        } catch (const WorkbookError& error) {
            throw DamagedArchive(error.what());
        }
    }();
    // Entries whose password check fails; with one password for all, that is damage once another entry opens.
    std::vector<std::string> refused;
    for (size_t index = 0; index < zip.Names().size(); ++index) {
        const std::string& entry = zip.Names()[index];
        // The qualifier is needed: inside the class, plain Contains is the member that looks up a
        // table name.
        if (vesk::Contains(entry, "meta")) continue;  // notes about a workbook, not a workbook
        std::string name = ReplaceAll(entry, ".bytes", "");
        // The first entry of a name wins: "a" and "a.bytes" both become "a", and the second is
        // skipped without being unpacked.
        if (Contains(name) || std::ranges::find(refused, name) != refused.end()) continue;
        try {
            // Read must come before the name is moved away, because the handler still needs it for
            // refused.
            std::string file = zip.Read(index);
            entries_.push_back({.name = std::move(name), .file = std::move(file)});
        } catch (const WorkbookError& error) {
            // A release is whole or damaged: tables that load without their neighbours would be a game without them.
            if (error.what() != kWrongZipPassword) throw DamagedArchive(error.what());
            refused.push_back(std::move(name));
        }
    }
    // With two entries, both refused means a wrong password; one refused and one opened means
    // damage. An archive without workbooks passes as empty.
    if (refused.empty()) return;
    if (entries_.empty()) throw WorkbookError(std::string(kWrongZipPassword));
    throw DamagedArchive(Format("the entry {0} is damaged: its password check fails", refused.front()));
}

bool StaticDataArchive::Load(std::string_view name, const MetaLog& log) const {
    const Entry* entry = Find(name);
    return entry && LoadWorkbook(name, entry->file, log);
}

bool StaticDataArchive::LoadAll(const MetaLog& log) const {
    bool all = true;
    // &= evaluates Load each time, so one failure does not keep the later workbooks from loading,
    // as && would.
    for (const Entry& entry : entries_) all &= Load(entry.name, log);
    return all;
}

const StaticDataArchive::Entry* StaticDataArchive::Find(std::string_view name) const {
    // The pointer stays valid as long as the archive is neither moved nor destroyed, since
    // entries_ is filled only in the constructor.
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace vesk
