#include "tests/support/engine/fake_platform.h"

#include <gtest/gtest.h>

#include "foundation/text/strings.h"

namespace vesk::test {

std::shared_ptr<const HttpTransfer> FakeHttp::Start(HttpRequest request) {
    requests.push_back(request);
    if (real) return real->Start(std::move(request));
    return open_.emplace_back(std::make_shared<HttpTransfer>(HttpTransfer{request.url}));
}

void FakeHttp::Poll() {
    if (real) real->Poll();
}

void FakeHttp::Answer(std::string_view part, HttpResponse response) {
    const auto found = std::ranges::find_if(open_, [&](const auto& transfer) { return Contains(transfer->url, part); });
    ASSERT_NE(found, open_.end()) << "no open request for " << part;
    (*found)->received = response.body.size();
    (*found)->response = std::move(response);
    (*found)->done = true;
    open_.erase(found);
}

}  // namespace vesk::test
