/*
 * Runs the update up to the scene change and keeps the figures that the screen shows. Each showing
 * or retry resets the state and starts checkUpdate, which loads the settings, downloads what is
 * missing, loads the tables and opens the sign-in scene. Asset failures come in through a static
 * handler that sets HasError, so the steps test that flag after their awaits. While a download
 * runs, OnUpdate turns its byte count into progress.
 */
#include "client/startup/scenes/update_screen.h"

#include "client/startup/scenes/loading_screens.h"
#include "client/startup/scenes/static_tables.h"
#include "client/ui/notices/top_message.h"
#include "engine/platform/platform.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

constexpr const char* kDownloadLabel = "download";
constexpr double kMegabyte = 1024 * 1024;

}  // namespace

void 视图_更新进度::OnShowStart() {
    // Retry lands here too, perhaps while an earlier checkUpdate is still waiting; two of them
    // would work on the same DownloadItems and download_.
    StopAllRoutines();
    download_.Release();
    if (LoadingViewModel::Instance) LoadingViewModel::Instance->HasError = false;
    HasError = false;
    DataDamaged = false;
    PatchReady = false;
    LoadingViewModel::ShowMessage("正在检查更新");
    Progress = 0;
    TotalDownloadedSize = 0;
    IsUpdating = false;
    StartRoutine(checkUpdate());
    Assets::SetFailureHandler(CustomExceptionHandler);
}

void 视图_更新进度::CustomExceptionHandler(const AssetFailure& failure) {
    // The handler is static, so it reaches the screen through Instance, if there is one. An
    // invalid key sets the error too, but isn't logged here.
    if (Instance) Instance->HasError = true;
    if (!failure.invalid_key) LogError("asset {0} failed: {1}", failure.subject, failure.reason);
}

Routine 视图_更新进度::LoadGameSetting() {
    const auto text = Assets::LoadBytes("GameSettings");
    if (co_await text) GameManager::Settings = std::make_shared<GameSettings>(GameSettings::FromText(text.Result()));
}

Routine 视图_更新进度::checkUpdate() {
    co_await Assets::Initialize();
    LoadingViewModel::ShowMessage("初始化成功");
    LogDebug("初始化成功");
    if (HasError) co_return LogWarning("检查更新失败");
    co_await LoadGameSetting();
    if (HasError) co_return LogWarning("加载config失败");
    co_await CollectKeys();

    LoadingViewModel::ShowMessage("开始下载更新");
    co_await FindDownloads(kDownloadLabel);
    if (HasError) co_return;
    if (!DownloadItems.empty()) {
        LoadingViewModel::ShowMessage("正在下载更新");
        IsUpdating = true;
        TotalPackageCount = static_cast<int32_t>(DownloadItems.size());
        FinishedPackageCount = 0;
    }
    RefreshRemainSize();
    // The loop refers into DownloadItems across awaits, so the list must not change until it ends.
    for (const DownloadItem& item : DownloadItems) co_await Download(item);
    IsUpdating = false;

    LoadingViewModel::ShowMessage("加载游戏配置");
    co_await LoadStaticData();
    if (HasError) co_return;
    const std::string sign_in_scene = GameManager::Settings->GetLevel1Name();
    LoadingViewModel::ShowMessage("更新完毕,游戏马上开始,请稍后");
    LogDebug("更新完毕,准备加载 {0},{1}", sign_in_scene, Platform::Get().device.Orientation());
    PatchReady = true;
    co_await Seconds(1);
    Assets::LoadScene(sign_in_scene);
}

Routine 视图_更新进度::CollectKeys() {
    const std::vector<std::string> labels = GameManager::Settings->GetAddressableLabels();
    LogDebug("加载配置文件成功,共包含{0}个更新包", labels.size());
    std::vector<std::string>& known = GameManager::AddressKeyList;
    for (const std::string& label : labels) {
        const auto keys = Assets::LoadLocations(label);
        co_await keys;
        for (const std::string& key : keys.Result()) {
            // The list isn't emptied between runs, and a key may come up under several labels, so
            // only new keys are added.
            if (std::ranges::find(known, key) == known.end()) known.push_back(key);
        }
    }
}

Routine 视图_更新进度::FindDownloads(std::string label) {
    DownloadItems.clear();
    const auto keys = Assets::LoadLocations(label);
    co_await keys;
    if (HasError) co_return LogWarning("获取资源列表失败:{0}", label);
    const auto size = Assets::GetDownloadSize(keys.Result());
    co_await size;
    LogDebug("总计需要下载量为:{0}", size.Result());
    if (HasError) co_return LogWarning("计算资源下载量出错:{0}", label);

    TotalDownloadSize = size.Result();
    // With nothing to fetch no item is added, so checkUpdate has no package to download and
    // IsUpdating stays false.
    if (size.Result() < 1) co_return LogDebug("{0}包含{1}个资源,不需要更新", label, keys.Result().size());
    DownloadItems.push_back({label, keys.Result()});
    LogDebug("{0}包含{1}个资源,下载量={2}", label, keys.Result().size(), size.Result());
}

Routine 视图_更新进度::Download(DownloadItem item) {
    LogDebug("开始下载:{0}", item.Label);
    lastLabelDownloadSize = 0;
    download_ = Assets::Download(item.Assets);
    if (co_await download_) {
        LogDebug("成功下载:{0},{1}/{2}", item.Label, download_.DownloadedBytes(), download_.TotalBytes());
    } else {
        LogWarning("下载出错:{0}", item.Label);
    }
    // Counts the bytes that came since the last frame; after Release, OnUpdate would no longer
    // pick them up.
    RefreshProgress();
    FinishedPackageCount += 1;
    download_.Release();
}

Routine 视图_更新进度::LoadStaticData() {
    // A fresh outcome is value-initialised, which means kLoaded; LoadStaticTables sets kFailed
    // before its first await.
    const auto outcome = std::make_shared<TablesLoad>();
    co_await LoadStaticTables(GameManager::Settings->ExcelZipName, outcome);
    DataDamaged = *outcome == TablesLoad::kDamaged;
    HasError = *outcome != TablesLoad::kLoaded;
}

void 视图_更新进度::OnUpdate() {
    if (download_.IsValid()) RefreshProgress();
}

void 视图_更新进度::RefreshProgress() {
    // The operation's byte count is cumulative, so only its growth is added: readings of 300 and
    // then 500 add 300 and 200.
    TotalDownloadedSize +=
        download_.DownloadedBytes() - std::exchange(lastLabelDownloadSize, download_.DownloadedBytes());
    Progress = TotalDownloadSize > 0 ? float(TotalDownloadedSize) / float(TotalDownloadSize) : 0;
    ProgressText = Format("{0}/{1}({2}%)", TotalDownloadedSize, TotalDownloadSize, SaturateTo<int32_t>(Progress * 100));
    RefreshRemainSize();
}

void 视图_更新进度::RefreshRemainSize() {
    // Cut off, not rounded, after two decimals: 1,600,000 bytes left are about 1.5258 MB, times
    // 100 is 152.58, cut to 152, which gives 1.52.
    RemainSize = float(std::trunc(double(TotalDownloadSize - TotalDownloadedSize) / kMegabyte * 100) / 100);
}

}  // namespace vesk
