// NetworkFactory's requests to the web service.

#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "client/net/session_news.h"
#include "engine/platform/web_call.h"
#include "shared/protocol/json.h"
#include "shared/protocol/web_records.h"

namespace vesk {
namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusUnprocessable = 422;
constexpr const char* kJsonType = "application/json";

std::string AddressOf(std::string_view route) {
    return Format("{0}/{1}", GameManager::Settings->ApiServer, route);
}

// For status 422. It logs each code but returns just the details, so an error without details adds
// nothing to the list.
std::vector<std::string> ValidationMessages(const std::string& body) {
    std::vector<std::string> messages;
    for (const Error422& error : FromJson<Error422Response>(body).errors) {
        LogError("code={0}", error.code);
        for (const std::string& detail : error.detail) {
            LogError("detail={0}", detail);
            messages.push_back(detail);
        }
    }
    return messages;
}

std::vector<std::string> ErrorCodes(const std::string& body) {
    std::vector<std::string> codes;
    if (const auto errors = FromJson<HttpErrorResponse>(body).errors) {
        for (const HttpErrorResponse::Error& error : *errors) codes.push_back(error.code);
    }
    return codes;
}

std::string Explain(const std::string& code) {
    if (code == "ban_user") return "账号被禁用";
    return code == "login_failed" ? "用户名或密码错误" : code;
}

/// At least one, so that no failure passes in silence.
std::vector<std::string> FailureMessages(std::string_view url, const HttpResponse& response,
                                         std::string_view default_error) {
    std::vector<std::string> messages;
    std::string reader_error;
    try {
        if (response.status == kStatusUnprocessable) {
            messages = ValidationMessages(response.body);
        } else {
            for (const std::string& code : ErrorCodes(response.body)) messages.push_back(Explain(code));
        }
    } catch (const JsonError& error) {
        // An unreadable body, such as an HTML error page, leaves the list empty; the reader's text
        // then goes to the end of the default message.
        reader_error = error.what();
    }
    if (!messages.empty()) return messages;
    LogError("未知错误:{0},{1},{2}", LoggableUrl(url), response.error, response.status);
    // With a default of 登录失败, status 500 and a readable body without codes this gives 登录失败(500).
    return {Format("{0}({1}){2}", default_error, response.status, reader_error)};
}

}  // namespace

std::string NetworkFactory::RequestBody(const Attributes& data) {
    using Json = nlohmann::ordered_json;
    // Starting from an object makes empty data {} and not null. An attribute without a value is
    // sent as null: a name "a" alone gives {"data":{"attributes":{"a":null}}}.
    Json attributes = Json::object();
    for (const auto& [name, value] : data) attributes[name] = value ? Json(*value) : Json();
    Json body;
    body["data"]["attributes"] = std::move(attributes);
    // Compact, and bytes that are no valid UTF-8 are replaced; the library's default would throw
    // on them.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The parameters are taken by value since the coroutine can outlive the call: a reference to the
// caller's string could dangle after the co_await.
Routine NetworkFactory::SendHttpPost(std::string route, std::string default_error, Attributes data,
                                     TextCallback callback) {
    // AddressOf reads the settings. Without them the request is dropped, with neither a callback
    // nor a message.
    if (!*GameManager::Settings) co_return;
    const std::string url = AddressOf(route);
    LogDebug("post url={0}", LoggableUrl(url));
    const HttpRequest request{url, HttpMethod::Post, {{"Content-Type", kJsonType}}, RequestBody(data)};
    PostRequest(url, co_await WebCall(request), default_error, callback);
}

Routine NetworkFactory::SendHttpGet(std::string route, std::string default_error, TextCallback callback) {
    if (!*GameManager::Settings) co_return;
    const std::string url = AddressOf(route);
    LogDebug("Get URL: {0}", LoggableUrl(url));
    PostRequest(url, co_await WebCall({url}), default_error, callback);
}

// Takes a full address, so it needs no settings. The request is not moved into the call, as its
// url is still read for the outcome.
Routine NetworkFactory::SendHttp(HttpRequest request, std::string default_error, TextCallback callback,
                                 TextCallback error_callback) {
    PostRequest(request.url, co_await WebCall(request), default_error, callback, error_callback);
}

void NetworkFactory::PostRequest(std::string_view url, const HttpResponse& response, std::string_view default_error,
                                 const TextCallback& callback, const TextCallback& error_callback) {
    if (response.Ok()) {
        if (callback) callback(response.body);
        return;
    }
    // Gets the raw body before the messages go up; it adds to them and does not replace them.
    if (error_callback) Guarded("the error callback of a web request", [&] { error_callback(response.body); });
    for (const std::string& message : FailureMessages(url, response, default_error)) {
        SessionUi::Get().ShowTopMessage(message);
    }
}

// Hands the result straight back, unlike the routines above. On success content is the body, else
// the last error code as the server wrote it, or a fixed text if there is none.
bool NetworkFactory::SendGet(const std::string& url, std::string& content, const std::string& token) {
    HttpRequest request{.url = url, .headers = {{"Content-Type", kJsonType}, {"Accept", kJsonType}}};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    const HttpResponse response = Platform::Get().http.Fetch(std::move(request));
    content = response.body;
    // Only 200 counts: a 201 goes the failure way even if Ok() holds.
    if (response.Ok() && response.status == kStatusOk) return true;
    try {
        const std::vector<std::string> codes = ErrorCodes(response.body);
        content = codes.empty() ? "HTTP请求失败" : codes.back();
    } catch (const JsonError&) {
        content = "HTTP请求失败";
    }
    return false;
}

}  // namespace vesk
