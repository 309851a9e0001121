#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk {

enum class HttpMethod { Get, Post, Head };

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
};

struct HttpResponse {
    int status = 0;  ///< 0 if nothing answered
    std::string body = {};
    std::string error = {};  ///< why the exchange broke off; empty if it ran through, whatever the status
    std::optional<uint64_t> content_length = {};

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

/// Runs requests side by side without a thread. They move on, and end, only inside `Poll`.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    [[nodiscard]] virtual std::shared_ptr<const HttpTransfer> Start(HttpRequest request) = 0;
    virtual void Poll() = 0;

    /// Blocks until the request has ended.
    HttpResponse Fetch(HttpRequest request);
};

/// The real client. It follows redirects, though never from https to http, and verifies certificates.
std::unique_ptr<HttpClient> MakeHttpClient();

/// The address as a log may show it: without credentials, query or fragment.
std::string LoggableUrl(std::string_view url);

}  // namespace vesk
