/*
 * Loads static data on request, as a whole archive or as single assets, and passes it to the
 * static-data loader or to the caller's reader. Each routine waits for the bytes and goes on only
 * if they came.
 */
#include "client/data/csv_manager.h"

#include "client/data/static_data.h"
#include "client/net/game_manager.h"
#include "engine/assets/assets.h"
#include "foundation/http/http.h"
#include "foundation/log/log.h"

namespace vesk {
namespace {

MetaLog DebugSink() {
    return MetaLog([](const std::string& remark) { LogDebug("{0}", remark); });
}

}  // namespace

void CSVManager::OnCreated() {
    // The first manager stays; a later one removes its own object and leaves Instance alone.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().MakePersistent();
}

Routine CSVManager::LoadAllCsv() {
    LogDebug("开始下载{0}", LoggableUrl(GameManager::Instance->LocalSettings.DownloadAddress));
    const auto archive = Assets::LoadBytes("Address/config.bytes");
    if (!co_await archive) co_return;
    if (OpenStaticData(archive.Result()).LoadAll(DebugSink())) LogDebug("csv load success");
}

Routine CSVManager::LoadExcel(std::string address) {
    // Counted before the wait, so a load that fails counts too.
    ++*totalCsvAmount;
    const auto workbook = Assets::LoadBytes("Address/excel/" + address + ".bytes");
    if (co_await workbook) LoadStaticWorkbook(address, workbook.Result(), DebugSink());
}

Routine CSVManager::LoadCsvByName(std::string address, TableReader act) {
    ++*totalCsvAmount;
    const auto table = Assets::LoadBytes("Address/Csv/" + address + ".xls.csv");
    if (co_await table) act(table.Result(), DebugSink());
}

}  // namespace vesk
