/*
 * Opens the static-data archive and loads from it the tables that the settings name, reporting the
 * end through a shared outcome. The public routine fetches the bytes and decides whether to try
 * again; the inner one opens the archive and goes through it table by table. Only damage leads to
 * a second fetch, so the inner routine has to keep damage apart from other failures.
 */
#include "client/startup/scenes/static_tables.h"

#include <optional>
#include <vector>

#include "client/data/static_data.h"
#include "client/net/game_manager.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/ui/notices/top_message.h"
#include "engine/assets/assets.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

Routine LoadTables(std::string archive_bytes, std::shared_ptr<TablesLoad> outcome,
                   std::function<Routine(std::string name)> before_table) {
    // The optional lets the archive outlive the try block that opens it.
    std::optional<StaticDataArchive> archive;
    try {
        archive.emplace(OpenStaticData(archive_bytes));
    } catch (const DamagedArchive& error) {
        LogError("the static-data archive is damaged: {0}", error.what());
        *outcome = TablesLoad::kDamaged;
        co_return;
    } catch (const std::runtime_error& error) {
        LogError("the static-data archive can't be read: {0}", error.what());
        *outcome = TablesLoad::kFailed;
        co_return;
    }
    std::vector<std::string> failed;
    for (const std::string& name : GameManager::Settings->ExcelList) {
        // A listed table that the archive lacks is passed over: it isn't counted as failed, and
        // before_table isn't awaited for it.
        if (!archive->Contains(name)) continue;
        if (before_table) co_await before_table(name);
        LogDebug("开始加载:{0}", name);
        // A table that fails doesn't stop the rest, and the outcome is still kLoaded.
        if (archive->Load(name)) {
            LogDebug("成功读取配置文件:{0}", name);
        } else {
            failed.push_back(name);
        }
    }
    LogDebug("excel全部加载完成");
    // Each failure is logged with its reason; the player hears of them once.
    if (!failed.empty()) {
        LogWarning("{0} tables failed to load: {1}", failed.size(), Join(failed, ", "));
        TopMessageViewModel::Show("部分游戏数据未能加载，游戏中可能缺少内容");
    }
    *outcome = TablesLoad::kLoaded;
}

}  // namespace

Routine LoadStaticTables(std::string key, std::shared_ptr<TablesLoad> outcome,
                         std::function<Routine(std::string name)> before_table) {
    for (bool fetched_again = false;; fetched_again = true) {
        const auto archive = Assets::LoadBytes(key);
        *outcome = TablesLoad::kFailed;
        // The outcome is already kFailed here, so a fetch that fails leaves the loop below as a
        // failure.
        if (co_await archive) co_await LoadTables(archive.Result(), outcome, before_table);
        // Once only: a copy that is damaged again is damaged at its source.
        if (*outcome != TablesLoad::kDamaged || fetched_again || !Assets::Forget(key)) co_return;
        LogWarning("the static data is damaged, and is fetched again");
        LoadingViewModel::ShowMessage("数据文件已损坏，正在重新下载");
    }
}

}  // namespace vesk
