/*
 * Brings the siege line up and into the game, one answer at a time. StartBattle starts a routine
 * that dials while the line is down; the Connect status sends the authentication request, its Ok
 * answer sends EnterGame, and that one's Ok announces success and reports the scene ready. Each
 * request is sent only from the handler of the step before.
 */
#include "client/net/siege_connection.h"

#include "client/net/game_manager.h"
#include "client/net/session_news.h"
#include "engine/core/messages.h"
#include "shared/protocol/web_records.h"

namespace vesk {
namespace {

constexpr float kRetrySeconds = 1;

void ShowProgress(std::string text, bool connected = false) {
    Messages::Send(SiegeProgressMessage{std::move(text), connected});
}

}  // namespace

void 攻城战守护进程::StartBattle() {
    // The exchange sets the flag and yields its old value, so the first call alone starts a
    // routine.
    if (!std::exchange(初始化完成, true)) StartRoutine(CheckStatus());
}

Routine 攻城战守护进程::CheckStatus() {
    ShowProgress("攻城战正在初始化中...");
    for (;;) {
        co_await Seconds(kRetrySeconds);
        // Checked each second without end, so a lost line is dialled again. is_connecting_ keeps a
        // second dial from starting while one has no status yet.
        if (!IsConnected() && !is_connecting_) TryToConnect();
    }
}

void 攻城战守护进程::TryToConnect() {
    is_connecting_ = true;  // and for good if there is no address, since then no status comes
    const std::shared_ptr<const ServerObject> server = GameManager::SelectedServer;
    if (server) LogDebug("test777 尝试连接至:{0}", server->fight_url);
    if (!server || server->fight_url.empty()) return ShowProgress("该服务器未开启攻城战");
    ShowProgress("正在连接攻城战服务器...");
    Dial(server->fight_url);
}

void 攻城战守护进程::OnStatusChanged(PeerStatus status) {
    LogDebug("攻城战守护进程 OnStatusChanged to {0}", status);
    StatusCode = status;
    // Any status ends the attempt, a failure too; without this the routine would not dial again.
    is_connecting_ = false;
    if (status != PeerStatus::Connect) return;
    ShowProgress("马上就好");
    LogDebug("test777 发送认证请求");
    Send(request::SiegeAuth{GameManager::AuthRequest()});
}

void 攻城战守护进程::OnAuthResponse(const OperationResponse& response) {
    LogDebug("test777 OnAuthResponse");
    switch (const auto code = static_cast<ReturnCode>(response.ReturnCode)) {
        case ReturnCode::Ok:
            return Send(request::EnterGame{.PlayerId = HeroIdentity::PlayerId});
        case ReturnCode::AuthFailed:
            return LogDebug("test777 身份验证失败:{0}", response.DebugMessage);
        case ReturnCode::ClientVersionNotValid:
            return LogDebug("test777 客户端版本过低");
        default:
            return LogDebug("test777 认证失败,未知错误{0}", code);
    }
}

void 攻城战守护进程::OnEnterGame(const OperationResponse& response) {
    switch (static_cast<ReturnCode>(response.ReturnCode)) {
        case ReturnCode::Ok:
            LogDebug("test777 进入游戏成功 {0}",
                     MessageContract::Read<response::EnterGame>(response.Parameters).PlayerId);
            // The one progress message with connected set to true; the rest leave the default
            // false.
            ShowProgress("成功", true);
            Messages::Send(SiegeEnteredMessage{});
            return Send(request::场景就绪{});
        case ReturnCode::PlayerNotFound:
            LogDebug("test777 还未创建角色,引导创建");
            return ShowProgress("错误001,请联系管理员");
        default:
            ShowProgress("错误002,请联系管理员");
            return LogError("test777 进入游戏失败 : {0}", response.DebugMessage);
    }
}

}  // namespace vesk
