// GameManager's part in signing in: authenticate, choose or create a character, enter the game.

#include "client/net/device_identity.h"
#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "client/net/session_news.h"
#include "engine/assets/assets.h"
#include "engine/core/messages.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "shared/model/players.h"
#include "shared/protocol/network_data_contract.h"

namespace vesk {
namespace {

constexpr int32_t kAnyPlayer = 0;

void Disconnect() {
    if (NetworkFactory::Instance) NetworkFactory::Instance->Disconnect();
}

void GiveUp(const std::string& why) {
    SessionUi::Get().ShowTopMessage(why);
    Messages::Send(SignInFailedMessage{});
    Disconnect();
}

void ChooseCharacter(const Value& players) {
    if (!players.IsSequence()) return GameManager::EnterGame(kAnyPlayer);
    LogDebug("身份验证成功,共找到{0}个角色", players.Elements().size());
    if (GameManager::SelectedPlayerId >= 1) return GameManager::EnterGame(GameManager::SelectedPlayerId);
    if (players.Elements().size() < 2) return GameManager::EnterGame(kAnyPlayer);
    Messages::Send(ChooseCharacterMessage{players.ListOf<ParameterTable>()});
}

void OnEntered(const ParameterTable& answer) {
    GameManager::PlayerName = answer.Read<std::string>(3);
    LogDebug("TapTap*******************TapTap 防沉迷开始计时");
    Messages::Send(EnteredGameMessage{GameManager::UserId()});
    Preferences::SetInt("GameManager", answer.Read<bool>(6) ? 1 : 0);
    GameManager::CharacterId = answer.Read<uint8_t>(2);
    HeroIdentity::Id = answer.Read<ObjectId>(1);
    HeroIdentity::HeroName = GameManager::PlayerName;
    HeroIdentity::PlayerId = answer.Read<int32_t>(4);
    HeroIdentity::ServerId = answer.Read<int32_t>(5);
    GameManager::DisconnectReason = ClientDisconnectReason::未知原因;

    if (Contains(Scene::Name(), "Level3")) return Messages::Send(ServerStatusChangedMessage{});
    Messages::Send(LoadWorldMessage{});
}

}  // namespace

ParameterTable GameManager::AuthParameters() {
    const LocalGameSettings& build = Instance->LocalSettings;
    return {{1, UserId()},           {2, Token()},           {3, build.AppVersion},  {4, build.ClientVersion},
            {5, build.AssetVersion}, {6, build.ChannelType}, {7, build.PublishType}, {8, GetOsType()},
            {9, GetDeviceUniqueId()}};
}

void GameManager::OnConnected() {
    if (!Instance) return;
    const Orientation orientation = Platform::Get().device.Orientation();
    NetworkFactory::SendOperation(OperationCode::Auth, AuthParameters().Set(10, orientation).Set(11, GetDeviceModel()));
    LogDebug("auth with LocalSettings.ChannelType={0}", Instance->LocalSettings.ChannelType);
}

void GameManager::OnAuthResponse(const OperationResponse& response) {
    const auto code = static_cast<ReturnCode>(response.ReturnCode);
    VersionValid = code != ReturnCode::ClientVersionNotValid;
    switch (code) {
        case ReturnCode::Ok:
            KeepAuthAnswer(response.Parameters);
            return ChooseCharacter(response.Parameters[1]);
        case ReturnCode::ClientVersionNotValid:
            LogDebug("客户端版本过低");
            return Messages::Send(ClientOutdatedMessage{});
        case ReturnCode::AuthFailed:
            LogDebug("身份验证失败");
            return GiveUp(response.DebugMessage == "ban_user" ? "账号被禁用" : response.DebugMessage);
        default:
            return LogWarning("认证失败,未知错误{0}", code);
    }
}

void GameManager::KeepAuthAnswer(const ParameterTable& answer) {
    CanPay = answer.Read<bool>(2);
    CanTrade = answer.Read<bool>(3);
    LastChannelVersion = answer.Read<std::string>(4);
    GlobalServer = answer.Read<bool>(5);
    ServerId = answer.Read<int32_t>(6);
    ServerName = answer.Read<std::string>(7);
    if (GlobalServer) return;
    OriginalServerId = ServerId;
    OriginalServerName = ServerName;
}

void GameManager::EnterGame(int32_t player_id) {
    NetworkFactory::SendOperation(OperationCode::EnterGame, player_id);
}

void GameManager::OnEnterGame(const OperationResponse& response) {
    switch (static_cast<ReturnCode>(response.ReturnCode)) {
        case ReturnCode::Ok:
            return OnEntered(response.Parameters);
        case ReturnCode::PlayerNotFound:
            LogDebug("还未创建角色,引导创建");
            if (*Settings) Assets::LoadScene(Settings->CreateCharacterSceneName);
            return;
        case ReturnCode::PlayerInCrossServer:
            OriginalServerId = response.Parameters.Read<int32_t>(1);
            OriginalServerName = response.Parameters.Read<std::string>(2);
            DisconnectReason = ClientDisconnectReason::进入跨服;
            return Disconnect();
        default:
            LogError("进入游戏失败 : {0}", response.DebugMessage);
            return GiveUp(response.DebugMessage);
    }
}

void GameManager::OnCreatePlayerResponse(const OperationResponse& response) {
    if (response.ReturnCode != ReturnCode::Ok) return LogDebug("... 创建失败 {0}", response.DebugMessage);
    const auto* record = response.Parameters[1].If<ParameterTable>();
    if (!record) return LogWarning("the server created a character but did not send it");
    const int32_t player_id = NetworkDataContract::Deserialize<PlayerEntity>(*record).PlayerId;
    LogDebug("创建了新的角色:{0}", player_id);
    EnterGame(player_id);
}

}  // namespace vesk
