#pragma once

#include "shared/codes/account_codes.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// From a new connection to a character in the world: authentication, the account's characters, a new character, and
// entering the game, on the game server and the battle server.

namespace vesk {

/// One of the account's characters on this server.
struct CharacterRow {
    VESK_RECORD(CharacterRow);
    VESK_FIELD(1, int32_t, PlayerId);
    VESK_FIELD(2, int32_t, Level);
    VESK_FIELD(3, uint8_t, CharacterId);  ///< the class
    VESK_FIELD(4, std::string, PlayerName);
};

/// Who signs in, with which build: what the game server and the battle server both authenticate by.
struct SignInCredentials {
    VESK_RECORD(SignInCredentials);
    VESK_FIELD(1, int32_t, UserId);
    VESK_FIELD(2, std::string, Token);
    VESK_FIELD(3, int32_t, AppVersion);
    VESK_FIELD(4, int32_t, ClientVersion);
    VESK_FIELD(5, int32_t, AssetVersion);
    VESK_FIELD(6, vesk::ChannelType, ChannelType);
    VESK_FIELD(7, vesk::PublishType, PublishType);
    VESK_FIELD(8, vesk::OsType, OsType);
    VESK_FIELD(9, std::string, DeviceId);
};

namespace request {

/// To the game server, which also wants the screen and the device.
struct Auth : SignInCredentials {
    VESK_DERIVED_MESSAGE_AS(Auth, SignInCredentials, OperationCode::Auth);
    VESK_FIELD(10, uint8_t, Orientation);  ///< 1 for portrait
    VESK_FIELD(11, std::string, DeviceModel);
};

/// To the battle server.
struct SiegeAuth : SignInCredentials {
    VESK_DERIVED_MESSAGE_FORM(SiegeAuth, SignInCredentials, Auth);
};

/// Number 0 takes the character that was played last.
struct EnterGame {
    VESK_MESSAGE(OperationCode, EnterGame);
    VESK_FIELD(1, int32_t, PlayerId);
};

struct PlayerCreate {
    VESK_MESSAGE(OperationCode, PlayerCreate);
    VESK_FIELD(1, uint8_t, CharacterId);  ///< the class
    VESK_FIELD(2, std::string, PlayerName);
};

struct Logout {
    VESK_MESSAGE(OperationCode, Logout);
};

/// The world's scene has loaded.
struct 场景就绪 {
    VESK_MESSAGE(OperationEventCode, 场景就绪);
};

/// The screens are ready for the server's pushes.
struct 客户端就绪 {
    VESK_MESSAGE(OperationEventCode, 客户端就绪);
};

}  // namespace request

namespace response {

/// The game server's answer to a sound `request::Auth`.
struct Auth {
    VESK_MESSAGE(OperationCode, Auth);
    VESK_FIELD(1, std::optional<std::vector<ParameterTable>>, Characters);  ///< each a `CharacterRow`
    VESK_FIELD(2, bool, CanPay);
    VESK_FIELD(3, bool, CanTrade);
    VESK_FIELD(4, std::string, LastChannelVersion);
    VESK_FIELD(5, bool, GlobalServer);  ///< a cross-server world
    VESK_FIELD(6, int32_t, ServerId);
    VESK_FIELD(7, std::string, ServerName);
};

/// The battle server's, which has no body.
struct SiegeAuth {
    VESK_MESSAGE_FORM(SiegeAuth, Auth);
};

/// The character that has entered.
struct EnterGame {
    VESK_MESSAGE(OperationCode, EnterGame);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, CharacterId);
    VESK_FIELD(3, std::string, PlayerName);
    VESK_FIELD(4, int32_t, PlayerId);
    VESK_FIELD(5, int32_t, ServerId);
    VESK_FIELD(6, bool, GameManager);
};

/// The body of `EnterGame` when its code is `PlayerInCrossServer`: the server that the character comes from.
struct EnterGameInCrossServer {
    VESK_MESSAGE_FORM(EnterGameInCrossServer, EnterGame);
    VESK_FIELD(1, int32_t, OriginalServerId);
    VESK_FIELD(2, std::string, OriginalServerName);
};

struct PlayerCreate {
    VESK_MESSAGE(OperationCode, PlayerCreate);
    VESK_FIELD(1, std::optional<ParameterTable>, Player);  ///< a `PlayerEntity`
};

}  // namespace response
}  // namespace vesk
