#include "client/data/static_data.h"

#include "client/net/game_manager.h"
#include "engine/core/statics.h"
#include "shared/meta/meta_factory.h"

namespace vesk {
namespace {

const OnReset reset_tables(ResetMetaTables);

void UseWorkbookPassword() {
    MetaFactory::SetWorkbookPassword(GameManager::Instance->LocalSettings.WorkbookPassword);
}

}  // namespace

StaticDataArchive OpenStaticData(std::string_view bytes) {
    UseWorkbookPassword();
    return {bytes, GameManager::ConfigKey()};
}

std::optional<StaticDataArchive> TryOpenStaticData(std::string_view bytes) {
    try {
        return OpenStaticData(bytes);
    } catch (const std::runtime_error& error) {
        LogError("the static-data archive can't be read: {0}", error.what());
        return std::nullopt;
    }
}

bool LoadStaticWorkbook(std::string_view name, std::string_view file, const MetaLog& log) {
    UseWorkbookPassword();
    return LoadWorkbook(name, file, log);
}

}  // namespace vesk
