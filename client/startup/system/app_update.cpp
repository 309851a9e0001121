/*
 * Downloads an install package, checks its digest and hands it to the installer. Both screens
 * share this path and differ in GetPackage, which gives the address, the digest and the installer
 * activity. A showing compares versions and asks for the package's size; a button then leads
 * through DownloadAsync, Save and VerifyAndInstall in that order. Both screens use one file in the
 * data directory, so a new package replaces the one before. A download, save, check or install
 * that fails leaves its reason in Failure.
 */
#include "client/startup/system/app_update.h"

#include "client/net/game_manager.h"
#include "client/net/session_news.h"
#include "client/services/app_store.h"
#include "client/services/installer.h"
#include "client/ui/framework/navigation.h"
#include "engine/assets/assets.h"
#include "engine/core/messages.h"
#include "engine/platform/web_call.h"
#include "foundation/files/files.h"

namespace vesk {
namespace {

constexpr const char* kPackageName = "android.apk";
// 2 GiB. The shift is done in 64 bits because the value doesn't fit a signed 32-bit int.
constexpr uint64_t kLargestPackage = uint64_t{2} << 30;
constexpr float kProgressSeconds = 0.1f;

/// Cut off after two decimals.
float Megabytes(uint64_t bytes) {
    // Decimal megabytes: 12,345,678 bytes / 10,000 = 1234, and / 100 = 12.34.
    return static_cast<float>(bytes / 10'000) / 100;
}

std::filesystem::path PackageFile() {
    return Platform::Get().data_directory / kPackageName;
}

const GameSettings& Settings() {
    // Stands in until the settings are loaded; static, because a reference to it is returned.
    static const GameSettings none;
    return *GameManager::Settings ? **GameManager::Settings : none;
}

}  // namespace

void AppUpdateScreen::OnShowStart() {
    OldVersion = GameManager::Instance->LocalSettings.ToVersionString();
    NewVersion = Settings().ToVersionString();
    const BuildVersion& installed = GameManager::Instance->LocalSettings;
    // The cast compares the build versions alone. A client newer than the settings counts as up to
    // date too.
    UpToDate = installed >= static_cast<const BuildVersion&>(Settings());
    HasShippedPackage = Assets::Contains(kPackageName);
    IsAndroid = CurrentPlatform == UpdatePlatform::安卓;
    Failure = "";
    SetFileSize(0);
    StartRoutine(GetFileSize(GetPackage().url));
}

Routine AppUpdateScreen::GetFileSize(std::string url) {
    const HttpResponse answer =
        co_await WebCall({.url = url, .method = HttpMethod::Head, .size_limit = kLargestPackage});
    if (!answer.Ok()) LogDebug("Error While Getting Length: {0} {1}", answer.status, answer.error);
    // A failed request and an answer without a length both give 0, which SetFileSize shows as
    // unknown.
    SetFileSize(answer.Ok() ? Megabytes(answer.content_length.value_or(0)) : 0);
}

void AppUpdateScreen::SetFileSize(float megabytes) {
    FileSize = megabytes;
    FileSizeText = megabytes > 0 ? Format("{0:0.00} MB", megabytes) : "未知";
}

void AppUpdateScreen::DownloadForAndroid() {
    const std::string url = GetPackage().url;
    LogDebug("更新安卓版 url : {0}", LoggableUrl(url));
    StartRoutine(DownloadAsync(url));
}

void AppUpdateScreen::OpenApplePage() {
    LogDebug("open url : {0}", LoggableUrl(Settings().IOSDownloadUrl));
    if (!Platform::Get().device.OpenUrl(Settings().IOSDownloadUrl)) Failure = "无法打开下载页面";
}

Routine AppUpdateScreen::DownloadAsync(std::string url) {
    // A second press during a download does nothing.
    if (Downloading) co_return;
    Failure = "";
    DownloadedSize = 0;
    Downloading = true;
    const WebCall download({.url = url, .size_limit = kLargestPackage});
    // UpdateProgress gets a copy of the call while the answer is read from this one, so both have
    // to refer to the same transfer.
    co_await UpdateProgress(download);
    Downloading = false;

    const HttpResponse& answer = download.Transfer().response;
    if (!answer.Ok()) {
        LogDebug("网络错误，下载失败");
        Failure = "网络错误，下载失败";
        co_return;
    }
    LogDebug("下载完成 {0}", PackageFile().string());
    if (Save(answer.body)) VerifyAndInstall();
}

Routine AppUpdateScreen::UpdateProgress(WebCall download) {
    while (!download.Transfer().done) {
        co_await Seconds(kProgressSeconds);
        // Read after the wait, so the last pass shows the final size once the transfer is done.
        DownloadedSize = Megabytes(download.Transfer().received);
    }
}

void AppUpdateScreen::InstallShippedPackage() {
    const std::optional<std::filesystem::path> shipped = Assets::FileOf(kPackageName);
    const std::optional<std::string> bytes = shipped ? ReadFile(*shipped) : std::nullopt;
    LogDebug("{0}", bytes ? "成功啦" : "网络错误2");
    // Without a shipped package, the file saved by an earlier download, if there is one, goes on
    // to the check.
    if (bytes && !Save(*bytes)) return;
    std::error_code ignored;
    LogDebug("{0}", exists(PackageFile(), ignored) ? "找到啦" : "不好意思没有找到");
    LogDebug("开始安装");
    VerifyAndInstall();
}

bool AppUpdateScreen::Save(std::string_view bytes) {
    try {
        RemovePartialWrites(PackageFile());  // what a killed save left
        WriteFileAtomically(PackageFile(), bytes);
        return true;
    } catch (const std::exception& error) {
        LogWarning("the package can't be saved: {0}", error.what());
        Failure = "无法保存安装包，请检查存储空间";
        return false;
    }
}

void AppUpdateScreen::VerifyAndInstall() {
    const Package package = GetPackage();
    // Read back from disk, so the check covers the saved file and not the bytes in memory. A file
    // that can't be read ends as a mismatch does.
    const std::optional<std::string> bytes = ReadFile(PackageFile());
    if (!bytes || DigestOf(*bytes) != ToLowerAscii(package.sha256)) {
        LogWarning("the package does not have the expected digest; it is deleted");
        std::error_code ignored;
        remove(PackageFile(), ignored);
        Failure = "安装包校验失败，请重新下载";
    } else if (!Installer::Get().Install(package.installer, PackageFile())) {
        Failure = "安装包已下载，但这台设备无法安装";
    }
}

AppUpdateScreen::Package 视图_客户端更新::GetPackage() const {
    return {Settings().AndroidPackageUrl, Settings().AndroidPackageSha256, Installer::kUpdateActivity};
}

void 视图_客户端更新::OnStart() {
    Messages::Listen<ClientOutdatedMessage>(this, [this](const auto&) { Show(); });
}

void 视图_客户端更新::On渠道版客户端_提示更新(const push::渠道版客户端_提示更新& push) {
    Content = push.Content;
    Url = push.Url;
    app_id_ = push.AppId;
    GraphNodeLoader::LoadNode(nodes::客户端更新);
}

void 视图_客户端更新::UpdateApp() {
    // A store integration takes precedence; the address from the notice is used when there is
    // none.
    if (*AppStore::Current) return AppStore::Current->UpdateGame(app_id_, *Url);
    if (!Platform::Get().device.OpenUrl(*Url)) Failure = "无法打开应用商店";
}

AppUpdateScreen::Package 视图_升级正式版::GetPackage() const {
    return {Settings().安卓正式版, Settings().ReleasePackageSha256, Installer::kReleaseActivity};
}

void 视图_升级正式版::Upgrade() {
    // OnShowStart works this out, so it holds the state of the last showing.
    if (UpToDate) return;
    const std::string url = GetPackage().url;
    LogDebug("升级正式版 url : {0}", LoggableUrl(url));
    StartRoutine(DownloadAsync(url));
}

}  // namespace vesk
