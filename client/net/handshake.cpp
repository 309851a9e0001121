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

// Sent in place of a player id when the client names no character, which leaves the pick to the
// server.
constexpr int32_t kAnyPlayer = 0;

// Does nothing when no NetworkFactory exists, so the failure paths can call it without checking
// first.
void Disconnect() {
    if (NetworkFactory::Instance) NetworkFactory::Instance->Disconnect();
}

// Ends a refused sign-in. Both a failed authentication and a failed entry come here.
void GiveUp(const std::string& why) {
    SessionUi::Get().ShowTopMessage(why);
    Messages::Send(SignInFailedMessage{});
    Disconnect();
}

// The order of the tests decides. A character selected earlier wins over the list and is not
// looked up in it. With nothing selected, a list of one gives EnterGame(0), and a list of two
// sends ChooseCharacterMessage.
void ChooseCharacter(const std::optional<std::vector<ParameterTable>>& players) {
    // An absent list differs from an empty one, and it has to be ruled out before the size is read
    // below.
    if (!players) return GameManager::EnterGame(kAnyPlayer);
    LogDebug("身份验证成功,共找到{0}个角色", players->size());
    if (GameManager::SelectedPlayerId >= 1) return GameManager::EnterGame(GameManager::SelectedPlayerId);
    if (players->size() < 2) return GameManager::EnterGame(kAnyPlayer);
    // No request goes out on this path; entry waits until EnterGame is called with a player id.
    Messages::Send(ChooseCharacterMessage{*players});
}

// Copies the answer into the session's shared state first and asks for the world last, so the
// state is filled in by the time LoadWorldMessage is sent.
void OnEntered(const response::EnterGame& answer) {
    GameManager::PlayerName = answer.PlayerName;
    LogDebug("TapTap*******************TapTap 防沉迷开始计时");
    Messages::Send(EnteredGameMessage{GameManager::UserId()});
    Preferences::SetInt("GameManager", answer.GameManager ? 1 : 0);
    // Administrator mode is the game master's: another account that signs in on this device starts without it.
    if (!answer.GameManager) Preferences::SetInt("AdminModel", 0);
    GameManager::CharacterId = answer.CharacterId;
    HeroIdentity::Id = answer.Id;
    HeroIdentity::HeroName = GameManager::PlayerName;
    HeroIdentity::PlayerId = answer.PlayerId;
    HeroIdentity::ServerId = answer.ServerId;
    // A reason left over from an earlier disconnect would make NetworkFactory::OnKicked skip its
    // own reason and message, since it fills them in only while this value stands.
    GameManager::DisconnectReason = ClientDisconnectReason::未知原因;

    // In a scene with Level3 in its name the world is not loaded again; a status change is
    // announced instead.
    if (Contains(Scene::Name(), "Level3")) return Messages::Send(ServerStatusChangedMessage{});
    Messages::Send(LoadWorldMessage{});
}

}  // namespace

// Reads Instance without a check, so a caller must know that it exists, as OnConnected does.
SignInCredentials GameManager::AuthRequest() {
    const LocalGameSettings& build = Instance->LocalSettings;
    return {.UserId = UserId(),
            .Token = Token(),
            .AppVersion = build.AppVersion,
            .ClientVersion = build.ClientVersion,
            .AssetVersion = build.AssetVersion,
            .ChannelType = build.ChannelType,
            .PublishType = build.PublishType,
            .OsType = GetOsType(),
            .DeviceId = GetDeviceUniqueId()};
}

void GameManager::OnConnected() {
    if (!Instance) return;
    // Starts from the common credentials and adds the two device details that AuthRequest leaves
    // out.
    request::Auth request{AuthRequest()};
    request.Orientation = ToNumber(Platform::Get().device.Orientation());
    request.DeviceModel = GetDeviceModel();
    NetworkFactory::Send(request);
    LogDebug("auth with LocalSettings.ChannelType={0}", Instance->LocalSettings.ChannelType);
}

// The body is read only for Ok; the other cases go by the return code and the debug message.
void GameManager::OnAuthResponse(const OperationResponse& response) {
    const auto code = static_cast<ReturnCode>(response.ReturnCode);
    // Set on every answer, so a refusal for another reason still marks the version as valid.
    VersionValid = code != ReturnCode::ClientVersionNotValid;
    switch (code) {
        case ReturnCode::Ok: {
            const auto answer = MessageContract::Read<response::Auth>(response.Parameters);
            // Has to precede ChooseCharacter, which may send the entry request at once.
            KeepAuthAnswer(answer);
            return ChooseCharacter(answer.Characters);
        }
        case ReturnCode::ClientVersionNotValid:
            LogDebug("客户端版本过低");
            return Messages::Send(ClientOutdatedMessage{});
        case ReturnCode::AuthFailed:
            LogDebug("身份验证失败");
            // The server marks a ban with this fixed word, which is swapped for a readable text;
            // any other message is shown as it came.
            return GiveUp(response.DebugMessage == "ban_user" ? "账号被禁用" : response.DebugMessage);
        default:
            return LogWarning("认证失败,未知错误{0}", code);
    }
}

void GameManager::KeepAuthAnswer(const response::Auth& answer) {
    CanPay = answer.CanPay;
    CanTrade = answer.CanTrade;
    LastChannelVersion = answer.LastChannelVersion;
    GlobalServer = answer.GlobalServer;
    ServerId = answer.ServerId;
    ServerName = answer.ServerName;
    // On a global server the original server's values stay as they were. After signing in to
    // server 7 and then to global server 90, ServerId is 90 and OriginalServerId is still 7.
    if (GlobalServer) return;
    OriginalServerId = ServerId;
    OriginalServerName = ServerName;
}

void GameManager::EnterGame(int32_t player_id) {
    NetworkFactory::Send(request::EnterGame{.PlayerId = player_id});
}

void GameManager::OnEnterGame(const OperationResponse& response) {
    switch (static_cast<ReturnCode>(response.ReturnCode)) {
        case ReturnCode::Ok:
            return OnEntered(MessageContract::Read<response::EnterGame>(response.Parameters));
        // The connection stays up here, because OnCreatePlayerResponse enters the game over it
        // once a character exists.
        case ReturnCode::PlayerNotFound:
            LogDebug("还未创建角色,引导创建");
            if (*Settings) Assets::LoadScene(Settings->CreateCharacterSceneName);
            return;
        // This code comes with a body of its own shape, so it is read as another type than the Ok
        // answer. The reason is stored before the connection is dropped.
        case ReturnCode::PlayerInCrossServer: {
            const auto origin = MessageContract::Read<response::EnterGameInCrossServer>(response.Parameters);
            OriginalServerId = origin.OriginalServerId;
            OriginalServerName = origin.OriginalServerName;
            DisconnectReason = ClientDisconnectReason::进入跨服;
            return Disconnect();
        }
        default:
            LogError("进入游戏失败 : {0}", response.DebugMessage);
            return GiveUp(response.DebugMessage);
    }
}

void GameManager::OnCreatePlayerResponse(const OperationResponse& response) {
    if (response.ReturnCode != ReturnCode::Ok) return LogDebug("... 创建失败 {0}", response.DebugMessage);
    const auto created = MessageContract::Read<response::PlayerCreate>(response.Parameters);
    // The character is optional in the answer, so it is checked before it is unpacked.
    if (!created.Player) return LogWarning("the server created a character but did not send it");
    const auto player = NetworkDataContract::Deserialize<PlayerEntity>(*created.Player);
    LogDebug("创建了新的角色:{0}", player.PlayerId);
    // Keeps the entity's Id, while the entry request below takes its PlayerId.
    NewcomerId = player.Id;
    EnterGame(player.PlayerId);
}

}  // namespace vesk
