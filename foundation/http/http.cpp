/*
 * Holds what doesn't depend on a particular client: reckoning progress, running a request's
 * `decode`, waiting for a single request and stripping addresses for the log.
 */
#include "foundation/http/http.h"

#include <algorithm>
#include <thread>

namespace vesk {

float HttpTransfer::Progress() const {
    if (done && response.Ok()) return 1;
    const uint64_t size = response.content_length.value_or(0);
    return size == 0 ? 0 : std::min(1.0f, static_cast<float>(received) / static_cast<float>(size));
}

void Decode(const HttpRequest& request, HttpResponse& response) {
    if (!request.decode || !response.error.empty()) return;
    try {
        response.decoded = request.decode(response);
    } catch (...) {
        // Stored, as this may run on a client's own thread; `Decoded` throws it again for the
        // caller.
        response.decoded = std::current_exception();
    }
}

HttpResponse HttpClient::Fetch(HttpRequest request) {
    const std::shared_ptr<const HttpTransfer> transfer = Start(std::move(request));
    for (Poll(); !transfer->done; Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return transfer->response;
}

std::string LoggableUrl(std::string_view url) {
    std::string shown(url.substr(0, url.find_first_of("?#")));
    const size_t scheme_end = shown.find("://");
    const size_t host = scheme_end == shown.npos ? 0 : scheme_end + 3;
    // Searches backwards from the first slash after the host, so an @ in the path survives:
    // `u:p@h/a@b` becomes `h/a@b`.
    const size_t at = shown.rfind('@', shown.find('/', host));
    if (at != shown.npos && at >= host) shown.erase(host, at + 1 - host);
    return shown;
}

}  // namespace vesk
