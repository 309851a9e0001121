/*
 * Polls the connection every half second and, once a loss is noticed in the world, dials the
 * selected server at each poll until the link is back. `DetectLoss` sets `IsReconnect`, which
 * `CheckConnect` reads to decide whether to dial, and the connected message clears it through
 * `OnConnected`. The disconnect reason held by `GameManager` steers the rest: a deliberate exit
 * leads home, and a login from elsewhere ends the loop.
 */
#include "client/startup/system/network_error.h"

#include "client/net/session_news.h"
#include "engine/core/messages.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "shared/protocol/web_records.h"

namespace vesk {
namespace {

using enum ClientDisconnectReason;

constexpr float kPollSeconds = 0.5f;
/// A loss at an earlier poll is mended out of sight.
constexpr uint8_t kFirstPollThatShows = 3;

/// Always to the selected server, even from the cross-server world.
void Dial() {
    if (!*GameManager::SelectedServer) return;
    const std::string url = GameManager::SelectedServer->url();
    // Affects only the log line; the call below takes `url` in either case.
    const bool is_global = *GameManager::DisconnectReason == 进入跨服 || GameManager::GlobalServer;
    LogDebug("尝试重连:{0}", is_global ? GameManager::Settings->GlobalServerAddress : url);
    NetworkFactory::Instance->Connect(url);
}

}  // namespace

void 视图_网络异常::OnStart() {
    Messages::Listen<ConnectedMessage>(this, [this](const auto&) { OnConnected(); });
    StartRoutine(CheckConnect());
}

void 视图_网络异常::OnNetworkChanged(PeerStatus status) {
    LogDebug("视图_网络异常: server reason={0},client reason={1},{2} ", status, GameManager::DisconnectReason,
             Platform::Get().device.Orientation());
    if (status != PeerStatus::Disconnect || *GameManager::DisconnectReason != 主动退出) return;
    LogDebug("load home scene");
    GameManager::GoHome();
}

void 视图_网络异常::OnConnected() {
    if (!WorldLoader::IsReady()) return;
    View->Hide(/*instant=*/true);
    IsReconnect = false;
}

Routine 视图_网络异常::CheckConnect() {
    for (;;) {
        co_await Seconds(kPollSeconds);
        if (*GameManager::DisconnectReason == 被其他人顶号) {
            LogDebug("被其他人顶号，不继续重连");
            GameManager::LoadSignInScene();
            co_return;
        }
        // Stops at 255, since wrapping to 0 would make a late loss count as an early one.
        if (check_count_ < UINT8_MAX) ++check_count_;
        if (NetworkFactory::IsConnected()) continue;
        DetectLoss();
        if (IsReconnect) Dial();
    }
}

void 视图_网络异常::DetectLoss() {
    if (IsReconnect || !GameManager::VersionValid) return;
    if (!Contains(Scene::Name(), "Level3") || !WorldLoader::IsReady()) return;
    IsReconnect = true;
    // With polls 0.5 s apart, the third comes about 1.5 s after the count began; a loss found at
    // the first or second sets the flag without showing the screen.
    if (check_count_ >= kFirstPollThatShows) View->Show(/*instant=*/true);
}

void 视图_网络异常::ReconnectNow() {
    IsReconnect = true;
    NetworkFactory::Instance->ReConnect();
    check_count_ = 0;
}

}  // namespace vesk
