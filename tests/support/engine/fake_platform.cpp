/*
 * Records each request, then passes it to the real client if there is one, or else keeps it open
 * until a test answers it.
 */
#include "tests/support/engine/fake_platform.h"

#include <gtest/gtest.h>

#include "foundation/text/strings.h"

namespace vesk::test {

std::shared_ptr<const HttpTransfer> FakeHttp::Start(HttpRequest request) {
    requests.push_back(request);
    if (real) return real->Start(std::move(request));
    auto transfer = std::make_shared<HttpTransfer>(HttpTransfer{request.url});
    open_.push_back({transfer, std::move(request)});
    return transfer;
}

void FakeHttp::Poll() {
    if (real) real->Poll();
}

void FakeHttp::Answer(std::string_view part, HttpResponse response) {
    const auto found =
        std::ranges::find_if(open_, [&](const Open& open) { return Contains(open.transfer->url, part); });
    ASSERT_NE(found, open_.end()) << "no open request for " << part;
    // Decoding comes first, so that `received` counts the body as the caller gets it.
    Decode(found->request, response);
    found->transfer->received = response.body.size();
    found->transfer->response = std::move(response);
    found->transfer->done = true;
    // Only the entry goes; whoever started the transfer still shares it.
    open_.erase(found);
}

}  // namespace vesk::test
