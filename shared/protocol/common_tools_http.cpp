/*
 * Sends JSON requests through the caller's client and turns each response into a success flag and
 * a text. Both functions start from JsonRequest and succeed on status 200 only. They differ in how
 * they report failure: SendGet looks for an error code in the body or leaves the text empty, while
 * SendPost writes a message of its own.
 */
#include "foundation/http/http.h"
#include "foundation/text/enum.h"
#include "shared/protocol/common_tools.h"
#include "shared/protocol/json.h"
#include "shared/protocol/web_records.h"

namespace vesk::CommonTools {
namespace {

// clang-format off
VESK_ENUM(HttpStatus, int32_t,
    OK = 200, Created = 201, Accepted = 202, NonAuthoritativeInformation = 203, NoContent = 204, ResetContent = 205,
    PartialContent = 206,
    MultipleChoices = 300, MovedPermanently = 301, Found = 302, SeeOther = 303, NotModified = 304, UseProxy = 305,
    TemporaryRedirect = 307, PermanentRedirect = 308,
    BadRequest = 400, Unauthorized = 401, PaymentRequired = 402, Forbidden = 403, NotFound = 404,
    MethodNotAllowed = 405, NotAcceptable = 406, ProxyAuthenticationRequired = 407, RequestTimeout = 408,
    Conflict = 409, Gone = 410, LengthRequired = 411, PreconditionFailed = 412, RequestEntityTooLarge = 413,
    RequestUriTooLong = 414, UnsupportedMediaType = 415, RequestedRangeNotSatisfiable = 416, ExpectationFailed = 417,
    UnprocessableEntity = 422, UpgradeRequired = 426, TooManyRequests = 429,
    InternalServerError = 500, NotImplemented = 501, BadGateway = 502, ServiceUnavailable = 503, GatewayTimeout = 504,
    HttpVersionNotSupported = 505);
// clang-format on

constexpr const char* kRequestFailed = "HTTP请求失败";

HttpRequest JsonRequest(std::string_view url, HttpMethod method) {
    return {.url = std::string(url),
            .method = method,
            .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}}};
}

/// A document that lists no errors stands for itself.
std::string LastErrorCode(const std::string& body) {
    try {
        const auto errors = FromJson<HttpErrorResponse>(body).errors;
        // A missing list gives the general failure text, as does a body that isn't valid JSON; an
        // empty list gives back the whole body.
        if (!errors) return kRequestFailed;
        return errors->empty() ? body : errors->back().code;
    } catch (const JsonError&) {
        return kRequestFailed;
    }
}

}  // namespace

bool SendGet(HttpClient& http, std::string_view url, std::string& content, std::string_view token) {
    HttpRequest request = JsonRequest(url, HttpMethod::Get);
    // Without a token the header is left out altogether.
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + std::string(token));
    const HttpResponse response = http.Fetch(std::move(request));

    // Cleared first, so that the early return doesn't leave the caller's old text in place.
    content.clear();
    if (!response.Ok()) return false;
    const bool ok = HttpStatus{response.status} == HttpStatus::OK;
    content = ok ? response.body : LastErrorCode(response.body);
    // A 200 with an empty body returns false too, so true guarantees that there is content.
    return ok && !content.empty();
}

bool SendPost(HttpClient& http, std::string_view url, std::string json, std::string& content) {
    HttpRequest request = JsonRequest(url, HttpMethod::Post);
    request.body = std::move(json);
    const HttpResponse response = http.Fetch(std::move(request));

    // Must come before the status is named, since 0 is not among the values of HttpStatus.
    if (response.status == 0 || !response.error.empty()) {
        content = kRequestFailed;
        return false;
    }
    const HttpStatus status{response.status};
    // A 404 gives the prefix followed by `NotFound`. Other success codes end up here as well: 201
    // is reported as `Created` and returns false.
    content = status == HttpStatus::OK ? response.body : "HTTP请求出错:" + EnumName(status);
    return status == HttpStatus::OK;
}

}  // namespace vesk::CommonTools
