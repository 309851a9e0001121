// From a new connection to a character in the world, on the game servers and the battle server.

#include "sandbox/core/session.h"
#include "sandbox/feature.h"
#include "shared/meta/rows/characters.h"
#include "shared/model/players.h"

namespace vesk::sandbox {
namespace {

using Version = std::array<int32_t, 3>;

constexpr uint8_t kPortrait = 1;
constexpr size_t kShortestName = 2;
constexpr size_t kLongestName = 7;

struct Progress {
    bool client_ready = false;
};

Version oldest_client{};

std::vector<Player*> CharactersHere(const Session& session) {
    std::vector<Player*> characters = PlayersOf(*session.account);
    std::erase_if(characters, [&](Player* player) { return session.realm && player->realm_id != session.realm->id; });
    return characters;
}

void RequireAccount(const Session& session) {
    if (!session.account) throw Refusal("请先登录", ReturnCode::AuthFailed);
}

void CheckClient(Session& session, int32_t user_id, const std::string& token, Version version) {
    if (session.account) throw Refusal("请勿重复登录", ReturnCode::InvalidOperation);
    if (version < oldest_client) throw Refusal("客户端版本过低", ReturnCode::ClientVersionNotValid);
    Account* account = FindAccountByToken(token);
    if (!account || account->id != user_id) throw Refusal("登录已失效，请重新登录", ReturnCode::AuthFailed);
    if (account->banned) throw Refusal("ban_user", ReturnCode::AuthFailed);
    session.account = account;
}

void Auth(Session& session, int32_t user_id, const std::string& token, int32_t app, int32_t client, int32_t assets,
          ChannelType, PublishType, OsType, const std::string& /*device*/, uint8_t orientation,
          const std::string& /*device_model*/) {
    CheckClient(session, user_id, token, {app, client, assets});
    session.portrait = orientation == kPortrait;
    for (Session* other : OpenSessions()) {
        if (other != &session && other->account == session.account && !other->IsSiege()) other->Close();
    }
    const List characters = Rows(CharactersHere(session), [](const Player* player) {
        return ParameterTable{{1, player->number}, {2, player->level}, {3, player->class_id}, {4, player->name}};
    });
    const std::string newest_version = Format("{0}.{1}.{2}", app, client, assets);
    session.Respond(OperationCode::Auth, {{1, characters},
                                          {2, true},
                                          {3, true},
                                          {4, newest_version},
                                          {5, false},
                                          {6, session.realm->id},
                                          {7, session.realm->name}});
}

void SiegeAuth(Session& session, int32_t user_id, const std::string& token, int32_t app, int32_t client, int32_t assets,
               ChannelType, PublishType, OsType, const std::string& /*device*/) {
    CheckClient(session, user_id, token, {app, client, assets});
    session.Respond(OperationCode::Auth);
}

/// Number 0 takes the character that was played last.
void EnterGame(Session& session, int32_t number) {
    RequireAccount(session);
    std::vector<Player*> characters = CharactersHere(session);
    if (characters.empty()) throw Refusal("还没有角色", ReturnCode::PlayerNotFound);
    std::erase_if(characters, [&](Player* player) { return number != 0 && player->number != number; });
    Require(!characters.empty(), "找不到这个角色");

    Player& player = *std::ranges::max(characters, {}, &Player::last_played);
    session.Respond(OperationCode::EnterGame, {{1, player.Id()},
                                               {2, player.class_id},
                                               {3, player.name},
                                               {4, player.number},
                                               {5, player.realm_id},
                                               {6, player.IsGameManager()}});
    session.Enter(player);
}

void CreatePlayer(Session& session, uint8_t class_id, const std::string& typed_name) {
    RequireAccount(session);
    const auto refuse = [](const std::string& text) { throw Refusal(text, ReturnCode::CreateNewPlayerFailed); };
    const auto character_class = MetaTable<CharacterObject>::ById(class_id);
    if (!character_class || !character_class->Enable) refuse("这个职业尚未开放");
    const std::string name(Trim(typed_name));
    if (TextLength(name) < kShortestName || TextLength(name) > kLongestName) {
        refuse(Format("名字须为{0}到{1}个字", kShortestName, kLongestName));
    }
    if (FindPlayer(name)) refuse("这个名字已有人使用，换一个吧");

    const Player& player = AddPlayer(session.account->id, session.realm->id, name, class_id);
    const PlayerEntity entity{{player.Id()}, player.account_id, player.number, player.name, class_id, player.level};
    session.Respond(OperationCode::PlayerCreate, {{1, Serialize(entity)}});
}

const Feature handshake([] {
    OnRequest(OperationCode::Auth, Auth);
    OnRequest(OperationCode::EnterGame, EnterGame);
    OnRequest(OperationCode::PlayerCreate, CreatePlayer);
    OnRequest(OperationCode::Logout, [](Session& session) { session.Leave(); });
    OnRequest(OperationEventCode::场景就绪, [](Player& player) {
        player.State<Progress>().client_ready = false;
        OnSceneReady.Raise(player);
    });
    OnRequest(OperationEventCode::客户端就绪, [](Player& player) {
        if (!std::exchange(player.State<Progress>().client_ready, true)) OnClientReady.Raise(player);
    });

    OnSiegeRequest(OperationCode::Auth, SiegeAuth);
    OnSiegeRequest(OperationCode::EnterGame, EnterGame);
    OnSiegeRequest(OperationEventCode::场景就绪, [](Player& player) { OnSiegeReady.Raise(player); });

    OnCommand("oldest-client",
              [](Command&, int32_t app, int32_t client, int32_t assets) { oldest_client = {app, client, assets}; });
});

}  // namespace
}  // namespace vesk::sandbox
