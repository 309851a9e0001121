// The downloads: assets by their digest, and a newer client.

#include "foundation/files/files.h"
#include "sandbox/core/options.h"
#include "sandbox/core/secrets.h"
#include "sandbox/core/server.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

constexpr auto kBytes = "application/octet-stream";
constexpr size_t kPackageSize = 2'560'000;

// One flag for the whole process, not for one player: after the offer-update command sets it, each
// later check by any player gets the offer.
bool update_offered = false;

WebAnswer Asset(const WebRequest& request) {
    // The route's pattern admits only 64 lowercase hex digits, so a request names a file directly
    // under the remote folder. A digest without a file there is answered with 404.
    const std::optional<std::string> bytes = ReadFile(options.assets / "remote" / request.groups.front());
    if (!bytes) throw WebError(404, "asset_not_found");
    return {*bytes, kBytes};
}

/// Something to download, probe and check. It installs nothing.
std::string Package() {
    // The text is padded with zero bytes up to kPackageSize. The content must stay the same on
    // each call, because the digests in the settings and the download are built from separate
    // calls.
    std::string bytes = "A sample package from the sandbox.\n";
    bytes.resize(kPackageSize);
    return bytes;
}

void CheckForUpdate(Player& player) {
    Require(update_offered, "当前已是最新版本");
    player.Push(push::渠道版客户端_提示更新{.Content = "新版本已经发布：\n一、开放虎牢关\n二、战斗更加流畅",
                                            .Url = addresses.web + "/download",
                                            .AppId = "vesk"});
}

const Feature updates([] {
    AddClientSetting("LocalGameSettings", "DownloadAddress", addresses.web + "/assets");
    AddClientSetting("GameSettings", "AndroidPackageUrl", addresses.web + "/android.apk");
    AddClientSetting("GameSettings", "安卓正式版", addresses.web + "/android.apk");
    // Hashes the same bytes that /android.apk serves, so a client that compares the two finds them
    // equal.
    AddClientSetting("GameSettings", "AndroidPackageSha256", Sha256(Package()));
    AddClientSetting("GameSettings", "ReleasePackageSha256", Sha256(Package()));
    AddClientSetting("GameSettings", "IOSDownloadUrl", addresses.web + "/download");

    OnGet("/assets/([0-9a-f]{64})", Asset);
    OnGet("/android\\.apk", [](const WebRequest&) { return WebAnswer(Package(), kBytes); });
    OnGet("/download", [](const WebRequest&) { return WebAnswer::Text("这里是演示服务器，没有可以安装的新版本。"); });
    OnRequest<request::渠道版客户端_检查更新>(CheckForUpdate);
    OnCommand("offer-update", [](Command&) { update_offered = true; });
});

}  // namespace
}  // namespace vesk::sandbox
