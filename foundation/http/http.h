#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk {

enum class HttpMethod { Get, Post, Head };

struct HttpResponse;

struct HttpRequest {
    std::string url;  ///< http or https
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::string body = {};
    /// If set, a successful answer's body goes here instead of into memory. The file appears only once it is whole.
    std::filesystem::path save_to = {};
    /// A longer body fails the request.
    uint64_t size_limit = 16 << 20;
    /// The request fails when it has been silent for this long.
    std::chrono::seconds patience{20};
    /// Reads an answer that ran through, whatever its status, into the response's `decoded`. It runs off the main
    /// thread, so that a large answer costs no frame, and must touch nothing but what it holds. See `Decoding`.
    std::function<std::any(const HttpResponse&)> decode = {};
};

struct HttpResponse {
    int status = 0;  ///< 0 if nothing answered
    std::string body = {};
    std::string error = {};  ///< why the exchange broke off; empty if it ran through, whatever the status
    std::optional<uint64_t> content_length = {};
    /// What the request's `decode` gave, or the exception that it threw.
    std::any decoded = {};

    bool Ok() const { return error.empty() && status >= 200 && status < 400; }
};

/// A request under way. Letting go of it cancels it.
struct HttpTransfer {
    std::string url;
    uint64_t received = 0;
    bool done = false;
    HttpResponse response = {};  ///< its content length is known early, the rest once done

    /// From 0 to 1; 0 for as long as the size is unknown.
    float Progress() const;
};

/// Runs requests side by side. What the caller sees of them changes, and they end, only inside `Poll`.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    [[nodiscard]] virtual std::shared_ptr<const HttpTransfer> Start(HttpRequest request) = 0;
    virtual void Poll() = 0;

    /// Blocks until the request has ended.
    HttpResponse Fetch(HttpRequest request);
};

/// Runs the request's `decode`, if it has one and the exchange ran through. Clients call this once the answer is whole.
void Decode(const HttpRequest& request, HttpResponse& response);

/// The request, with a `decode` that reads its answer as a T: `read` takes the response and gives a T or throws.
template <class T, class Read>
HttpRequest Decoding(HttpRequest request, Read read) {
    request.decode = [read = std::move(read)](const HttpResponse& response) -> std::any {
        return std::make_shared<const T>(read(response));
    };
    return request;
}

/// What `Decoding<T>` made of the answer; null if it made nothing. Throws what the reading threw.
template <class T>
std::shared_ptr<const T> Decoded(const HttpResponse& response) {
    if (const auto* failure = std::any_cast<std::exception_ptr>(&response.decoded)) std::rethrow_exception(*failure);
    const auto* decoded = std::any_cast<std::shared_ptr<const T>>(&response.decoded);
    return decoded ? *decoded : nullptr;
}

/// The real client. Its transfers, and the decoding of their answers, run on a thread of its own; what they come to
/// is handed over inside `Poll`. It follows redirects, though never from https to http, and verifies certificates.
std::unique_ptr<HttpClient> MakeHttpClient();

/// The address as a log may show it: without credentials, query or fragment.
std::string LoggableUrl(std::string_view url);

}  // namespace vesk
