#pragma once

#include <optional>
#include <string_view>

#include "client/net/settings.h"
#include "shared/meta/static_data_archive.h"

namespace vesk {

/// Opens the archive with the settings' passwords. Throws WorkbookError if it can't be read.
StaticDataArchive OpenStaticData(std::string_view bytes);
/// The same, but a failure is logged and gives nothing.
std::optional<StaticDataArchive> TryOpenStaticData(std::string_view bytes);
/// With the passwords of these settings, for a scene that has no session manager.
std::optional<StaticDataArchive> TryOpenStaticData(std::string_view bytes, const LocalGameSettings& settings);

/// Loads a single workbook with the settings' password. A failure is logged, and gives false.
bool LoadStaticWorkbook(std::string_view name, std::string_view file, const MetaLog& log = {});

}  // namespace vesk
