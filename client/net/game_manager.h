#pragma once

#include "client/net/handlers.h"
#include "client/net/settings.h"
#include "engine/core/statics.h"
#include "shared/codes/character_codes.h"
#include "shared/model/object_id.h"
#include "shared/protocol/messages/account.h"

namespace vesk {

struct CharacterObject;
struct ServerObject;

VESK_ENUM(ClientDisconnectReason, uint8_t, 未知原因 = 0, 被其他人顶号 = 1, 主动退出 = 2, 进入跨服 = 3, 返回本服 = 4);

/// Who the hero is, as the server said on entering the game. The world's hero manager inherits these.
struct HeroIdentity {
    static inline Static<ObjectId> Id;
    static inline Static<std::string> HeroName;
    static inline Static<int32_t> PlayerId;
    static inline Static<int32_t> ServerId;
};

/// The session: its state, and the handshake with the game server. It lasts for the whole run, so routines that must
/// outlive a screen run on it.
class GameManager final : public Component {
public:
    static constexpr std::string_view DefaultModelName = "士兵系列/三国大刀兵1.prefab";
    static constexpr std::string_view LevelSceneName = "Level";
    /// The colour of a name by the stage of rebirth.
    static constexpr std::string_view 颜色_0转 = "#00FF06", 颜色_1转 = "#D18500", 颜色_2转 = "#00FFFC";

    static inline Handle<GameManager> Instance;
    const LocalGameSettings LocalSettings;
    /// Empty until the update screen has loaded it.
    static inline Static<std::shared_ptr<const GameSettings>> Settings;
    /// The keys of the asset catalogue, filled at start-up.
    static inline Static<std::vector<std::string>> AddressKeyList;

    // The player's choices at sign-in.
    static inline Static<std::shared_ptr<const ServerObject>> SelectedServer;
    static inline Static<PublishType> ServerType;
    static inline Static<int32_t> SelectedPlayerId;  ///< below 1 for none

    // The answer to the authentication.
    static inline Static<bool> VersionValid;
    static inline Static<bool> CanPay, CanTrade;
    static inline Static<bool> GlobalServer;  ///< this server is the shared cross-server world
    static inline Static<int32_t> ServerId, OriginalServerId;
    static inline Static<std::string> ServerName, OriginalServerName;
    std::string LastChannelVersion;

    // The hero; see also HeroIdentity.
    static inline Static<std::string> PlayerName;
    static inline Static<int32_t> CharacterId;
    static inline Static<std::shared_ptr<const CharacterObject>> CharacterMeta;
    /// The character that this run of the client created, which the server may greet with a screen as it first enters.
    static inline Static<ObjectId> NewcomerId;
    /// While set, the maps show no markers.
    static inline Static<bool> IsInCopy;

    static inline Static<ClientDisconnectReason> DisconnectReason;
    /// What the server said as it closed the connection (a kick or a ban); the sign-in scene shows it in place of the
    /// reason's own words.
    static inline Static<std::string> DisconnectMessage;
    /// `GoHome` has run. The world's start-up clears it.
    static inline Static<bool> IsGoingHome;

    explicit GameManager(LocalGameSettings local_settings) : LocalSettings(std::move(local_settings)) {}

    static int32_t UserId();
    /// From the credential store. Never log it.
    static std::string Token();
    static bool IsLogin();
    static bool IsGameManager();
    static bool IsGameTester();
    static bool AdminModel();
    static bool IsInLevel();
    /// The password of the static-data archive.
    static std::string ConfigKey() { return Instance->LocalSettings.ConfigKey; }
    static OsType GetOsType() { return OsType::安卓; }
    /// Any other country than the four has 吴's.
    static Color GetCountryColor(CountryTypeCode country);

    /// Starts the routine on the manager; without one it does nothing.
    static RoutineHandle Run(Routine routine);

    /// What both the game server and the battle server authenticate by.
    static SignInCredentials AuthRequest();
    /// Starts the handshake.
    static void OnConnected();
    /// 0 lets the server choose the character.
    static void EnterGame(int32_t player_id);
    static void Logout();
    /// Leaves the world after its connection has ended; at most once a visit.
    static void GoHome();
    static void LoadSignInScene();
    /// Closes the connection and loads the sign-in scene.
    static void RestartGame();
    static void OnApplicationPause(bool paused);

    /// Opens a page in the shopping app, or tells the player that it is missing.
    static void 打开淘宝(std::string_view url);
    /// Opens the page for joining a chat group, or tells the player how to join by hand.
    static void JoinQQGroup(std::string_view key);

private:
    void OnCreated() override;
    void OnAuthResponse(const OperationResponse& response);
    void OnEnterGame(const OperationResponse& response);
    void OnCreatePlayerResponse(const OperationResponse& response);
    void KeepAuthAnswer(const response::Auth& answer);

    ResponseHandler auth_{this, response::Auth::kCode, &GameManager::OnAuthResponse};
    ResponseHandler enter_game_{this, response::EnterGame::kCode, &GameManager::OnEnterGame};
    ResponseHandler create_player_{this, response::PlayerCreate::kCode, &GameManager::OnCreatePlayerResponse};
};

}  // namespace vesk
