/*
 * Opens the static-data archive or a single workbook after handing the workbook password to
 * MetaFactory. The settings come from the session's GameManager, or from the caller where there is
 * none.
 */
#include "client/data/static_data.h"

#include "client/net/game_manager.h"
#include "engine/core/statics.h"
#include "shared/meta/meta_factory.h"

namespace vesk {
namespace {

// Nothing refers to this object; it exists to tie ResetMetaTables to the reset of statics.
const OnReset reset_tables(ResetMetaTables);

// Needs a GameManager instance. The password is kept by MetaFactory and not by the archive, so it
// is set anew before each opening.
void UseWorkbookPassword() {
    MetaFactory::SetWorkbookPassword(GameManager::Instance->LocalSettings.WorkbookPassword);
}

template <class Open>
std::optional<StaticDataArchive> TryOpen(Open open) {
    try {
        return open();
    } catch (const std::runtime_error& error) {
        LogError("the static-data archive can't be read: {0}", error.what());
        return std::nullopt;
    }
}

}  // namespace

StaticDataArchive OpenStaticData(std::string_view bytes) {
    UseWorkbookPassword();
    return {bytes, GameManager::ConfigKey()};
}

std::optional<StaticDataArchive> TryOpenStaticData(std::string_view bytes) {
    return TryOpen([&] { return OpenStaticData(bytes); });
}

std::optional<StaticDataArchive> TryOpenStaticData(std::string_view bytes, const LocalGameSettings& settings) {
    return TryOpen([&] {
        MetaFactory::SetWorkbookPassword(settings.WorkbookPassword);
        return StaticDataArchive(bytes, settings.ConfigKey);
    });
}

bool LoadStaticWorkbook(std::string_view name, std::string_view file, const MetaLog& log) {
    UseWorkbookPassword();
    return LoadWorkbook(name, file, log);
}

}  // namespace vesk
