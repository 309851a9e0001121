#pragma once

#include <vector>

#include "foundation/wire/peer_host.h"
#include "sandbox/control/codes.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/realms.h"
#include "shared/protocol/message_contract.h"

namespace vesk::sandbox {

class Player;

/// One connection of a client, to a realm or to the battle server. Features deal with its `Player` instead.
class Session {
public:
    Session(PeerHost& host, PeerHost::ClientId client, const Realm* realm);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool IsSiege() const { return realm == nullptr; }
    bool IsOpen() const;

    void Push(PushCode code, ParameterTable parameters = {});
    void Respond(OperationCode operation, ParameterTable parameters = {}, ReturnCode result = ReturnCode::Ok,
                 std::string message = {});
    /// A push or a response as `shared/protocol/messages/` declares it.
    template <DeclaredPush Message>
    void Push(const Message& push) {
        Push(Message::kCode, MessageContract::Write(push));
    }
    template <DeclaredRequest Message>
    void Respond(const Message& response) {
        Respond(Message::kCode, MessageContract::Write(response));
    }
    void SendBytes(std::span<const uint8_t> bytes);

    /// Makes this the player's connection to its server, in place of any other.
    void Enter(Player& entering);
    /// The same for a stand-in that is in no world, such as that of a test scene: no feature hears that it came or
    /// went.
    void Seat(Player& stand_in);
    void Leave();
    /// By default a kick, which the client takes for a sign-in elsewhere. The object lives until the handler returns.
    void Close(PeerStatus cause = PeerStatus::DisconnectByServerLogic);

    /// Null on the battle server.
    const Realm* const realm;
    /// Null until authenticated.
    Account* account = nullptr;
    /// Null until entered.
    Player* player = nullptr;
    bool portrait = false;

private:
    PeerHost& host_;
    PeerHost::ClientId client_;
    bool seated_ = false;
};

/// A copy, so that a loop over it may close some.
std::vector<Session*> OpenSessions();

}  // namespace vesk::sandbox
