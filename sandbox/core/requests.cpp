/*
 * Routes each request to the one handler registered for its port and code, and notes the outcome
 * in the journal. `Dispatch` splits the code from the arguments, `Answer` picks an interception or
 * a route, and `Run` calls the handler and turns what it throws into a reply and a verdict.
 * Handlers for a `Player` and for a `Session` share one table, since the former are wrapped to
 * take a session.
 */
#include "sandbox/core/requests.h"

#include "sandbox/core/journal.h"
#include "sandbox/core/player.h"
#include "sandbox/core/session.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk::sandbox {
namespace {

struct Route {
    Handler<Session> handler;
    bool needs_player;
};

struct Outcome {
    Verdict verdict;
    std::string detail = {};
};

std::map<std::pair<Port, RequestCode>, Route> routes;
std::multimap<RequestCode, std::function<void(Session&)>> interceptions;

void Add(Port port, RequestCode code, Route route) {
    // The port is part of the key, so one code may have a handler on each connection, as
    // `ConfirmOperation` does.
    if (!routes.emplace(std::pair(port, code), std::move(route)).second) {
        throw std::logic_error(Format("two features answer {0}", code));
    }
}

Outcome Run(const Route& route, Session& session, RequestCode code, const ParameterTable& arguments) {
    try {
        route.handler(session, arguments);
        return {Verdict::Answered};
    } catch (const Refusal& refusal) {
        // A handler that needs a player shows the refusal as a message on screen, and
        // `refusal.code` goes unused; one that works on the session sends the code back in the
        // response.
        if (route.needs_player) {
            session.Push(push::OpenMessagePop{.Text = refusal.what()});
        } else {
            session.Respond(code.operation, {}, refusal.code, refusal.what());
        }
        return {Verdict::Refused, refusal.what()};
    } catch (const Rejection& rejection) {
        session.Respond(code.operation, {}, ReturnCode::InvalidOperationParameter, rejection.what());
        return {Verdict::Rejected, rejection.what()};
    } catch (const std::exception& error) {
        // Nothing is sent to the client here; the failure shows only in the log and the journal.
        LogCurrentException(code.ToString());
        return {Verdict::Unanswered, error.what()};
    }
}

Outcome Answer(Session& session, RequestCode code, const ParameterTable& arguments) {
    if (interceptions.contains(code)) {
        // Interceptions come before routes and match the code on either port. Equal keys keep
        // their order of insertion, so two for one code serve the next two requests in turn.
        // Extracting first lets the action register another.
        interceptions.extract(interceptions.lower_bound(code)).mapped()(session);
        return {Verdict::Refused};
    }
    const auto route = routes.find({session.IsSiege() ? Port::Siege : Port::Game, code});
    if (route == routes.end()) return {Verdict::Unanswered};
    if (route->second.needs_player && !session.player) return {Verdict::Early};
    return Run(route->second, session, code, arguments);
}

}  // namespace

void AddRoute(Port port, RequestCode code, Handler<Player> handler) {
    const auto with_player = [handler = std::move(handler)](Session& session, const ParameterTable& arguments) {
        // The dereference relies on the `true` below: `Answer` returns `Early` for such a route
        // while the session has no player.
        handler(*session.player, arguments);
    };
    Add(port, code, {with_player, true});
}

void AddRoute(Port port, RequestCode code, Handler<Session> handler) {
    Add(port, code, {std::move(handler), false});
}

void InterceptNext(RequestCode code, std::function<void(Session&)> action) {
    interceptions.emplace(code, std::move(action));
}

void Dispatch(Session& session, const OperationRequest& request) {
    // The code is taken from a copy, so that the journal gets the parameters as they arrived.
    OperationRequest bare = request;
    const RequestCode code = RequestCode::TakeFrom(bare);
    // Read before the handler runs, so the entry names the player as of arrival, whatever the
    // handler does to the session.
    const std::string sender = session.player ? session.player->name : "";
    const Outcome outcome = Answer(session, code, bare.Parameters);
    Note(code.ToString(), outcome.verdict, outcome.detail,
         {{JournalKey::Operation, code.operation},
          {JournalKey::Arguments, request.Parameters},
          {JournalKey::Player, sender},
          {JournalKey::Siege, session.IsSiege()}});
}

}  // namespace vesk::sandbox
