#pragma once

#include <string>
#include <string_view>

#include "sandbox/control/codes.h"
#include "sandbox/core/arguments.h"
#include "shared/protocol/message_contract.h"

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

namespace detail {

/// Reads the request exactly as it is declared, or rejects it.
template <DeclaredRequest Request, class Subject, class Call>
Handler<Subject> Declared(Call call) {
    return [call = std::move(call)](Subject& subject, const ParameterTable& table) {
        Request request;
        try {
            request = MessageContract::ReadExact<Request>(table);
        } catch (const WireError& error) {
            throw Rejection(error.what());
        }
        if constexpr (std::is_invocable_v<Call&, Subject&, const Request&>) {
            call(subject, request);
        } else {
            call(subject);
        }
    };
}

template <class Call>
struct RequestArguments : RequestArguments<decltype(&Call::operator())> {};
template <class R, class C, class S, class M>
struct RequestArguments<R (C::*)(S&, const M&) const> {
    using Subject = S;
    using Request = M;
};
template <class R, class S, class M>
struct RequestArguments<R (*)(S&, const M&)> {
    using Subject = S;
    using Request = M;
};

}  // namespace detail

/// The handler of a request that `shared/protocol/messages/` declares; the code comes from the declaration, and a
/// request whose keys or types differ from it is rejected before the handler runs:
///
///     OnRequest([](Player& player, const request::福利_签到_补签& request) { … });
///     OnRequest<request::福利_签到_奖励列表>(SendCalendar);  // void SendCalendar(Player&), for one without keys
///
/// One that must run before a character has entered takes the `Session&` instead.
template <class Request = void, class Call>
void OnRequest(Call call) {
    if constexpr (std::is_void_v<Request>) {
        using Arguments = detail::RequestArguments<std::decay_t<Call>>;
        using Subject = typename Arguments::Subject;
        AddRoute(Port::Game, Arguments::Request::kCode,
                 detail::Declared<typename Arguments::Request, Subject>(std::move(call)));
    } else if constexpr (std::is_invocable_v<Call&, Session&>) {
        AddRoute(Port::Game, Request::kCode, detail::Declared<Request, Session>(std::move(call)));
    } else {
        AddRoute(Port::Game, Request::kCode, detail::Declared<Request, Player>(std::move(call)));
    }
}
/// The same on the battle server.
template <class Request = void, class Call>
void OnSiegeRequest(Call call) {
    if constexpr (std::is_void_v<Request>) {
        using Arguments = detail::RequestArguments<std::decay_t<Call>>;
        using Subject = typename Arguments::Subject;
        AddRoute(Port::Siege, Arguments::Request::kCode,
                 detail::Declared<typename Arguments::Request, Subject>(std::move(call)));
    } else if constexpr (std::is_invocable_v<Call&, Session&>) {
        AddRoute(Port::Siege, Request::kCode, detail::Declared<Request, Session>(std::move(call)));
    } else {
        AddRoute(Port::Siege, Request::kCode, detail::Declared<Request, Player>(std::move(call)));
    }
}

/// Runs `action` in place of the handler for the next request of this code.
void InterceptNext(RequestCode code, std::function<void(Session&)> action);

void Dispatch(Session& session, const OperationRequest& request);

}  // namespace vesk::sandbox
