#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/core/accounts.h"

namespace vesk::sandbox {

using Json = nlohmann::json;

/// Thrown by a route to answer with the service's error document.
struct WebError : std::runtime_error {
    WebError(int status, const std::string& code) : std::runtime_error(code), status(status) {}
    /// Status 422, whose text the client shows to the player.
    static WebError Invalid(const std::string& detail) { return {kInvalid, detail}; }

    static constexpr int kInvalid = 422;
    int status;
};

/// Each accessor rejects a request that lacks what it asks for.
struct WebRequest {
    std::string method;
    std::string path;
    /// What the groups of the route's pattern matched.
    std::vector<std::string> groups;
    /// The query, and the fields of a form.
    std::map<std::string, std::string> fields;
    std::string authorization;
    std::string body;

    const std::string& Field(const std::string& name) const;
    /// A member of the body's `data.attributes`; null reads as empty text.
    std::string Attribute(const std::string& name) const;
    /// The owner of the bearer token; answers 401 if it is nobody's.
    Account& SignedIn() const;
};

struct WebAnswer {
    WebAnswer(const Json& json) : body(json.dump(-1, ' ', false, Json::error_handler_t::replace)) {}
    WebAnswer(std::string bytes, std::string type) : body(std::move(bytes)), content_type(std::move(type)) {}
    static WebAnswer Text(std::string text) { return {std::move(text), "text/plain; charset=utf-8"}; }

    int status = 200;
    std::string body;
    std::string content_type = "application/json";
};

/// `pattern` is a regular expression for the whole path. A GET route answers HEAD too.
using WebRoute = std::function<WebAnswer(const WebRequest&)>;
void OnGet(const std::string& pattern, WebRoute route);
void OnPost(const std::string& pattern, WebRoute route);

/// Gives `answer` to every request whose path starts with `prefix`, until it is called again without one.
void OverrideWeb(const std::string& prefix, std::optional<WebAnswer> answer);

/// The envelope of one record. A list is an array of these under "data".
Json Resource(std::string_view type, int32_t id, Json attributes);

/// Serves the routes on the loopback address. They run on its own threads, each while holding `state_lock`.
class WebServer {
public:
    /// Port 0 takes a free one. Throws if the port can't be had.
    WebServer(uint16_t port, std::mutex& state_lock);
    ~WebServer();

    uint16_t Port() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vesk::sandbox
