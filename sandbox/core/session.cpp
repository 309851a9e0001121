/*
 * Ties a connection to the player it speaks for. The two point at each other, and a player has one
 * place for a realm's session and another for the battle server's. Entering, seating, leaving and
 * closing keep both ends in step, and a list of the open sessions tells which ones still count.
 */
#include "sandbox/core/session.h"

#include "sandbox/core/player.h"

namespace vesk::sandbox {
namespace {

std::vector<Session*> open_sessions;

}  // namespace

Session::Session(PeerHost& host, PeerHost::ClientId client, const Realm* realm)
    : realm(realm), host_(host), client_(client) {
    open_sessions.push_back(this);
}

// After an earlier Close this finds nothing left to take off the list and no player to leave.
Session::~Session() {
    Close(PeerStatus::DisconnectByServer);
}

bool Session::IsOpen() const {
    return std::ranges::count(open_sessions, this) > 0;
}

void Session::Push(PushCode code, ParameterTable parameters) {
    host_.Send(client_, code.With(std::move(parameters)));
}

void Session::Respond(OperationCode operation, ParameterTable parameters, ReturnCode result, std::string message) {
    host_.Send(client_, OperationResponse{operation, result, std::move(message), std::move(parameters)});
}

void Session::SendBytes(std::span<const uint8_t> bytes) {
    host_.SendBytes(client_, bytes);
}

void Session::Enter(Player& entering) {
    Leave();
    Session*& place = IsSiege() ? entering.siege_ : entering.game_;
    // Closing the old session makes it leave, which clears `place`. The new pointer must therefore
    // be set afterwards.
    if (place) place->Close();
    place = this;
    player = &entering;
    if (IsSiege()) return;
    entering.last_played = DateTime::Now();
    OnEnter.Raise(entering);
}

void Session::Seat(Player& stand_in) {
    Leave();
    if (stand_in.game_) stand_in.game_->Close();
    stand_in.game_ = this;
    player = &stand_in;
    seated_ = true;
}

void Session::Leave() {
    // Cleared first, so that a second Leave, even from within OnLeave, does nothing.
    Player* const leaving = std::exchange(player, nullptr);
    if (!leaving) return;
    if (IsSiege()) {
        leaving->siege_ = nullptr;
        return;
    }
    leaving->game_ = nullptr;
    ++leaving->visit_;
    if (!std::exchange(seated_, false)) OnLeave.Raise(*leaving);
}

void Session::Close(PeerStatus cause) {
    std::erase(open_sessions, this);
    host_.Close(client_, cause);
    Leave();
}

std::vector<Session*> OpenSessions() {
    return open_sessions;
}

}  // namespace vesk::sandbox
