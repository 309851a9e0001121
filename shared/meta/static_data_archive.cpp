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
    const ZipArchive zip = [&] {
        try {
            return ZipArchive(bytes, password);
        } catch (const WorkbookError& error) {
            throw DamagedArchive(error.what());
        }
    }();
    for (size_t index = 0; index < zip.Names().size(); ++index) {
        const std::string& entry = zip.Names()[index];
        if (vesk::Contains(entry, "meta")) continue;  // notes about a workbook, not a workbook
        std::string name = ReplaceAll(entry, ".bytes", "");
        if (Contains(name)) continue;
        try {
            entries_.push_back({.name = name, .file = zip.Read(index)});
        } catch (const WorkbookError& error) {
            entries_.push_back({.name = name, .failure = error.what()});
        }
    }
    const auto wrong_password = [](const Entry& entry) { return entry.failure == kWrongZipPassword; };
    if (std::ranges::any_of(entries_, &std::string::empty, &Entry::failure)) {
        // The password has opened another entry, so this one's check failed on damaged bytes.
        for (Entry& entry : entries_) {
            if (wrong_password(entry))
                entry.failure = Format("the entry {0} is damaged: its password check fails", entry.name);
        }
    } else if (!entries_.empty()) {
        if (std::ranges::all_of(entries_, wrong_password)) throw WorkbookError(entries_.front().failure);
        throw DamagedArchive(entries_.front().failure);
    }
}

bool StaticDataArchive::Load(std::string_view name, const MetaLog& log) const {
    const Entry* entry = Find(name);
    if (!entry) return false;
    if (!entry->failure.empty()) return Report(LoadFailure{.workbook = entry->name, .reason = entry->failure});
    return LoadWorkbook(name, entry->file, log);
}

bool StaticDataArchive::LoadAll(const MetaLog& log) const {
    bool all = true;
    for (const Entry& entry : entries_) all &= Load(entry.name, log);
    return all;
}

const StaticDataArchive::Entry* StaticDataArchive::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace vesk
