/*
 * Serves HTTP on the loopback address with cpp-httplib, from the routes that features add. A
 * request is tried against the overrides first and then against the routes, and what a route
 * throws becomes a JSON error document. The response is then filled in and the exchange noted in
 * the journal. The library's threads hold the server's state lock for all of this, so routes run
 * one at a time and may use the same state as the game's handlers.
 */
#include "sandbox/core/web.h"

#include <regex>
#include <thread>

#include <httplib.h>

#include "foundation/log/log.h"
#include "foundation/text/json.h"
#include "sandbox/core/arguments.h"
#include "sandbox/core/journal.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kThreads = 4;
// 16 × 1024 = 16,384 bytes. The library itself turns away a longer body.
constexpr size_t kLargestBody = 16 << 10;
// The space belongs to the prefix, so that cutting it off leaves just the token.
constexpr std::string_view kBearer = "Bearer ";

struct Route {
    std::string method;
    std::regex pattern;
    WebRoute answer;
};

std::vector<Route> routes;
std::map<std::string, WebAnswer> overrides;

WebAnswer ErrorDocument(const WebError& error) {
    Json entry{{"status", error.status}, {"code", error.what()}};
    // For this status the message moves to `detail`, and the code becomes a fixed one.
    if (error.status == WebError::kInvalid) entry.update({{"code", "validation_error"}, {"detail", {error.what()}}});
    WebAnswer answer(Json{{"errors", Json::array({entry})}});
    answer.status = error.status;
    return answer;
}

// The answer for the client, with the verdict and detail that go only into the journal.
struct Outcome {
    WebAnswer answer;
    Verdict verdict;
    std::string detail = {};
};

// Turns a route's exceptions into answers. The client learns of a Rejection only as bad_request,
// while its reason goes to the journal. Other standard exceptions are logged under the path and
// answered with 500.
Outcome Run(const WebRoute& route, const WebRequest& request) {
    try {
        return {route(request), Verdict::Answered};
    } catch (const WebError& error) {
        return {ErrorDocument(error), Verdict::Refused};
    } catch (const Rejection& rejection) {
        return {ErrorDocument({400, "bad_request"}), Verdict::Rejected, rejection.what()};
    } catch (const std::exception&) {
        LogCurrentException(request.path);
        return {ErrorDocument({500, "internal_error"}), Verdict::Unanswered};
    }
}

Outcome Answer(WebRequest& request) {
    // The map is sorted, so if both /a and /a/b are overridden, /a answers for /a/b/c.
    for (const auto& [prefix, answer] : overrides) {
        if (request.path.starts_with(prefix)) return {answer, Verdict::Refused};
    }
    for (const Route& route : routes) {
        std::smatch match;
        // A HEAD request uses the GET route, and the library leaves out the body when it sends the
        // response.
        if (route.method != (request.method == "HEAD" ? "GET" : request.method)) continue;
        // The pattern has to cover the whole path. If several do, the one added first answers.
        if (!std::regex_match(request.path, match, route.pattern)) continue;
        // The first entry of a match is the whole path, so the groups start at the second.
        request.groups.assign(match.begin() + 1, match.end());
        return Run(route.answer, request);
    }
    return {ErrorDocument({404, "route_not_found"}), Verdict::Unanswered};
}

void Serve(const httplib::Request& raw, httplib::Response& response) {
    WebRequest request{.method = raw.method,
                       .path = raw.path,
                       .fields = {raw.params.begin(), raw.params.end()},
                       .authorization = raw.get_header_value("Authorization"),
                       .body = raw.body};
    const Outcome outcome = Answer(request);
    // The library cuts the body to a range that was asked for, but says so only if the status is left to it.
    if (outcome.answer.status != 200) response.status = outcome.answer.status;
    response.set_content(outcome.answer.body, outcome.answer.content_type);
    Note(Format("{0} {1}", request.method, request.path), outcome.verdict, outcome.detail,
         {{JournalKey::Method, request.method},
          {JournalKey::Path, request.path},
          {JournalKey::Fields, ValueMap(request.fields.begin(), request.fields.end())},
          {JournalKey::Body, request.body}});
}

}  // namespace

const std::string& WebRequest::Field(const std::string& name) const {
    const auto field = fields.find(name);
    if (field == fields.end()) throw Rejection(Format("the field {0} is missing", name));
    return field->second;
}

// A null attribute reads as empty text. One that is absent or of another type is rejected, as is a
// body that isn't JSON.
std::string WebRequest::Attribute(const std::string& name) const {
    try {
        const Json value = ParseJson(body).at("data").at("attributes").at(name);
        return value.is_null() ? "" : value.get<std::string>();
    } catch (const Json::exception&) {
        throw Rejection(Format("the attribute {0} is missing or no text", name));
    }
}

// A missing bearer prefix and an unknown token end in the same 401.
Account& WebRequest::SignedIn() const {
    Account* account =
        authorization.starts_with(kBearer) ? FindAccountByToken(authorization.substr(kBearer.size())) : nullptr;
    if (!account) throw WebError(401, "登录已失效，请重新登录");
    return *account;
}

void OnGet(const std::string& pattern, WebRoute route) {
    routes.push_back({"GET", std::regex(pattern), std::move(route)});
}

void OnPost(const std::string& pattern, WebRoute route) {
    routes.push_back({"POST", std::regex(pattern), std::move(route)});
}

// An emplace alone would keep an answer already set for this prefix, so that one is erased first.
// With no answer given, it is just removed.
void OverrideWeb(const std::string& prefix, std::optional<WebAnswer> answer) {
    overrides.erase(prefix);
    if (answer) overrides.emplace(prefix, *std::move(answer));
}

Json Resource(std::string_view type, int32_t id, Json attributes) {
    return {{"type", type}, {"id", id}, {"attributes", std::move(attributes)}};
}

struct WebServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

WebServer::WebServer(uint16_t port, std::mutex& state_lock) : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_payload_max_length(kLargestBody);
    // An idle connection would hold one of the few threads, and keep the server from stopping.
    server.set_keep_alive_max_count(1);
    // The default options would let two sandboxes share a port.
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const auto serve = [&state_lock](const httplib::Request& request, httplib::Response& response) {
        // Covers the making of the answer but not the sending, which the library does after this
        // returns, so a slow client doesn't hold up the game.
        const std::lock_guard lock(state_lock);
        Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve);

    // Port 0 asks for any free port. That call gives a negative number on failure, and a failed
    // bind to a fixed port leaves 0, so the check below catches both.
    if (port == 0) state_->port = server.bind_to_any_port("127.0.0.1");
    if (port != 0 && server.bind_to_port("127.0.0.1", port)) state_->port = port;
    if (state_->port <= 0) throw std::runtime_error(Format("can't listen on TCP port {0}", port));
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Until then a stop would be missed.
    while (!server.is_running()) std::this_thread::yield();
}

// Stopping makes the listening call return, so that the thread can be joined. The caller must not
// hold the state lock here: a request waiting for it would never finish, nor would the join.
WebServer::~WebServer() {
    state_->server.stop();
    state_->thread.join();
}

uint16_t WebServer::Port() const {
    return static_cast<uint16_t>(state_->port);
}

}  // namespace vesk::sandbox
