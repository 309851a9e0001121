#pragma once

#include <string>
#include <string_view>

#include "sandbox/control/codes.h"
#include "sandbox/core/arguments.h"

namespace vesk::sandbox {

class Player;
class Session;

/// The game's no. Thrown by a handler, it ends the request and the player is shown the text.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& text, ReturnCode code = ReturnCode::ErrorMessage)
        : std::runtime_error(text), code(code) {}

    /// Only the handshake's responses carry it.
    ReturnCode code;
};

inline void Require(bool condition, const std::string& refusal) {
    if (!condition) throw Refusal(refusal);
}

/// What `pointer` points at, or else the refusal.
template <class Pointer>
auto& Need(const Pointer& pointer, const std::string& refusal) {
    Require(pointer != nullptr, refusal);
    return *pointer;
}

enum class Port : uint8_t { Game, Siege };

/// A code has one handler on each port.
void AddRoute(Port port, RequestCode code, Handler<Player> handler);
void AddRoute(Port port, RequestCode code, Handler<Session> handler);

/// The handler takes a `Player&` and then the request's arguments, whose keys and types must match exactly:
///
///     OnRequest(OperationEventCode::福利_签到_补签, [](Player& player, uint8_t day) { … });
///
/// One that must run before a character has entered takes the `Session&` instead, and its refusals are responses.
void OnRequest(RequestCode code, auto handler) {
    AddRoute(Port::Game, code, WithTypedArguments(std::function(handler)));
}
/// The same on the battle server.
void OnSiegeRequest(RequestCode code, auto handler) {
    AddRoute(Port::Siege, code, WithTypedArguments(std::function(handler)));
}

/// Runs `action` in place of the handler for the next request of this code.
void InterceptNext(RequestCode code, std::function<void(Session&)> action);

void Dispatch(Session& session, const OperationRequest& request);

}  // namespace vesk::sandbox
