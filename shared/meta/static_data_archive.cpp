#include "shared/meta/static_data_archive.h"

#include <algorithm>

#include "foundation/log/log.h"
#include "foundation/text/strings.h"
#include "foundation/workbook/zip_archive.h"
#include "shared/meta/meta_factory.h"

namespace vesk {

bool LoadWorkbook(std::string_view name, std::string_view file, const MetaLog& log) {
    const LoadResult result = MetaFactory::LoadStream(name, file, log);
    if (result.failure) LogError("Static data: {0}", *result.failure);
    return !result.failure;
}

StaticDataArchive::StaticDataArchive(std::string_view bytes, std::string_view password) {
    const ZipArchive zip(bytes, password);
    for (size_t index = 0; index < zip.Names().size(); ++index) {
        const std::string& entry = zip.Names()[index];
        if (vesk::Contains(entry, "meta")) continue;  // notes about a workbook, not a workbook
        std::string name = ReplaceAll(entry, ".bytes", "");
        if (!Contains(name)) entries_.push_back({std::move(name), zip.Read(index)});
    }
}

bool StaticDataArchive::Load(std::string_view name, const MetaLog& log) const {
    const Entry* entry = Find(name);
    return entry && LoadWorkbook(entry->name, entry->file, log);
}

bool StaticDataArchive::LoadAll(const MetaLog& log) const {
    bool all = true;
    for (const Entry& entry : entries_) all &= LoadWorkbook(entry.name, entry.file, log);
    return all;
}

const StaticDataArchive::Entry* StaticDataArchive::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace vesk
