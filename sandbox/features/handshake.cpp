// From a new connection to a character in the world, on the game servers and the battle server.

#include "sandbox/core/session.h"
#include "sandbox/feature.h"
#include "sandbox/features/admin.h"
#include "shared/meta/rows/characters.h"
#include "shared/model/players.h"
#include "shared/protocol/messages/account.h"
#include "shared/protocol/messages/admin.h"

namespace vesk::sandbox {
namespace {

using Version = std::array<int32_t, 3>;

constexpr uint8_t kPortrait = 1;
constexpr size_t kShortestName = 2;
constexpr size_t kLongestName = 7;

struct Progress {
    bool client_ready = false;
};

// All zeros until the `oldest-client` command sets it, so that until then no version of
// non-negative numbers is refused. Arrays compare from the first number on: with {2, 5, 0} set,
// {2, 4, 9} is too old and {3, 0, 0} is not.
Version oldest_client{};

// A session without a realm keeps the account's characters of every realm. The session must have
// its account, which is dereferenced here, so callers come after CheckClient or RequireAccount.
std::vector<Player*> CharactersHere(const Session& session) {
    std::vector<Player*> characters = PlayersOf(*session.account);
    std::erase_if(characters, [&](Player* player) { return session.realm && player->realm_id != session.realm->id; });
    return characters;
}

void RequireAccount(const Session& session) {
    if (!session.account) throw Refusal("请先登录", ReturnCode::AuthFailed);
}

// Sets the account as its last step, so that a refused login leaves the session without one. The
// token finds the account, and the user id must then match it.
void CheckClient(Session& session, int32_t user_id, const std::string& token, Version version) {
    if (session.account) throw Refusal("请勿重复登录", ReturnCode::InvalidOperation);
    if (version < oldest_client) throw Refusal("客户端版本过低", ReturnCode::ClientVersionNotValid);
    Account* account = FindAccountByToken(token);
    if (!account || account->id != user_id) throw Refusal("登录已失效，请重新登录", ReturnCode::AuthFailed);
    if (account->banned) throw Refusal("ban_user", ReturnCode::AuthFailed);
    session.account = account;
}

void Auth(Session& session, const request::Auth& request) {
    CheckClient(session, request.UserId, request.Token,
                {request.AppVersion, request.ClientVersion, request.AssetVersion});
    session.portrait = request.Orientation == kPortrait;
    // A new login closes the account's older game sessions. This session already bears the account
    // and has to be left out, and siege sessions stay open, so that a login here does not cut the
    // battle connection.
    for (Session* other : OpenSessions()) {
        if (other != &session && other->account == session.account && !other->IsSiege()) other->Close();
    }
    std::vector<ParameterTable> characters;
    for (const Player* player : CharactersHere(session)) {
        characters.push_back(MessageContract::Write(CharacterRow{.PlayerId = player->number,
                                                                 .Level = player->level,
                                                                 .CharacterId = player->class_id,
                                                                 .PlayerName = player->name}));
    }
    session.Respond(response::Auth{
        .Characters = std::move(characters),
        .CanPay = true,
        .CanTrade = true,
        .LastChannelVersion = Format("{0}.{1}.{2}", request.AppVersion, request.ClientVersion, request.AssetVersion),
        .GlobalServer = false,
        .ServerId = session.realm->id,
        .ServerName = session.realm->name});
}

/// The battle-test scene names its versions alone. It has a stand-in of its own, which is in no world.
void BattleTestAuth(Session& session, const request::BattleTestAuth& request) {
    // Looks at the player as well as the account, because this path does not go through
    // CheckClient, which sets the account.
    if (session.account || session.player) throw Refusal("请勿重复登录", ReturnCode::InvalidOperation);
    if (Version{request.AppVersion, request.ClientVersion, request.AssetVersion} < oldest_client) {
        throw Refusal("客户端版本过低", ReturnCode::ClientVersionNotValid);
    }
    SeatBattleTest(session);
    session.Respond(response::Auth{.ServerId = session.realm->id, .ServerName = session.realm->name});
}

/// A player's token comes second, where the battle-test scene has a version.
void Authenticate(Session& session, const ParameterTable& table) {
    // Both logins arrive under the same operation code, so the type of parameter 2 tells them
    // apart: an integer means the battle test, and anything else, or nothing, goes to Auth.
    const Value* second = table.Find(2);
    if (second && second->If<int32_t>()) {
        return detail::Declared<request::BattleTestAuth, Session>(BattleTestAuth)(session, table);
    }
    detail::Declared<request::Auth, Session>(Auth)(session, table);
}

// Makes the same checks as the main login, but closes no other session and lists no characters.
// EnterGame is registered for siege requests too and picks the character.
void SiegeAuth(Session& session, const request::SiegeAuth& request) {
    CheckClient(session, request.UserId, request.Token,
                {request.AppVersion, request.ClientVersion, request.AssetVersion});
    session.Respond(response::SiegeAuth{});
}

/// Number 0 takes the character that was played last.
void EnterGame(Session& session, const request::EnterGame& request) {
    const int32_t number = request.PlayerId;
    RequireAccount(session);
    std::vector<Player*> characters = CharactersHere(session);
    if (characters.empty()) throw Refusal("还没有角色", ReturnCode::PlayerNotFound);
    // With number 0 nothing is dropped and the latest `last_played` decides below; any other
    // number leaves that character alone. If 8 was played later than 3, then 0 picks 8 and 3 picks
    // 3.
    std::erase_if(characters, [&](Player* player) { return number != 0 && player->number != number; });
    Require(!characters.empty(), "找不到这个角色");

    Player& player = *std::ranges::max(characters, {}, &Player::last_played);
    // The client is told which character it has before Enter is called, so whatever entering sends
    // comes after this answer.
    session.Respond(response::EnterGame{.Id = player.Id(),
                                        .CharacterId = player.class_id,
                                        .PlayerName = player.name,
                                        .PlayerId = player.number,
                                        .ServerId = player.realm_id,
                                        .GameManager = player.IsGameManager()});
    session.Enter(player);
}

void CreatePlayer(Session& session, const request::PlayerCreate& request) {
    const uint8_t class_id = request.CharacterId;
    RequireAccount(session);
    // Throws rather than returns, so that the code after each check may count on its having
    // passed.
    const auto refuse = [](const std::string& text) { throw Refusal(text, ReturnCode::CreateNewPlayerFailed); };
    const auto character_class = MetaTable<CharacterObject>::ById(class_id);
    if (!character_class || !character_class->Enable) refuse("这个职业尚未开放");
    // Trimmed first, so that the length limits, the search for a taken name and the new character
    // all see the same text.
    const std::string name(Trim(request.PlayerName));
    if (TextLength(name) < kShortestName || TextLength(name) > kLongestName) {
        refuse(Format("名字须为{0}到{1}个字", kShortestName, kLongestName));
    }
    if (FindPlayer(name)) refuse("这个名字已有人使用，换一个吧");

    const Player& player = AddPlayer(session.account->id, session.realm->id, name, class_id);
    const PlayerEntity entity{{{player.Id()}, player.account_id, player.number, player.name, class_id, player.level}};
    session.Respond(response::PlayerCreate{.Player = Serialize(entity)});
}

const Feature handshake([] {
    AddRoute(Port::Game, OperationCode::Auth, Handler<Session>(Authenticate));
    OnRequest(EnterGame);
    OnRequest(CreatePlayer);
    OnRequest<request::Logout>([](Session& session) { session.Leave(); });
    OnRequest<request::场景就绪>([](Player& player) {
        if (IsBattleTest(player)) return BattleTestReady(player);
        // Clearing the flag with each new scene lets the next client-ready request raise
        // OnClientReady once more.
        player.State<Progress>().client_ready = false;
        OnSceneReady.Raise(player);
    });
    OnRequest<request::客户端就绪>([](Player& player) {
        // The exchange sets the flag and yields its old value, so repeated requests within one
        // scene raise nothing.
        if (!std::exchange(player.State<Progress>().client_ready, true)) OnClientReady.Raise(player);
    });

    OnSiegeRequest(SiegeAuth);
    OnSiegeRequest(EnterGame);
    OnSiegeRequest<request::场景就绪>([](Player& player) { OnSiegeReady.Raise(player); });

    // Holds for logins from now on; sessions that are already open are not checked again.
    OnCommand("oldest-client",
              [](Command&, int32_t app, int32_t client, int32_t assets) { oldest_client = {app, client, assets}; });
});

}  // namespace
}  // namespace vesk::sandbox
