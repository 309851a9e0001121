/*
 * Drives the HTTP helpers of NetworkFactory with answers the test supplies, and checks the request
 * sent, the body handed on and the messages shown. Requests started through GameManager::Run stay
 * open until http.Answer supplies a response and a Step lets them continue. The failure table
 * skips the sending and passes finished responses straight to PostRequest.
 */
#include "tests/support/client/client_test.h"
#include "tests/support/client/recording_ui.h"

namespace vesk::test {
namespace {

class WebRequests : public ClientTest {
protected:
    RecordingUi& ui = RecordingUi::Install();
    News bodies;
    NetworkFactory::TextCallback keep = [this](const std::string& body) { bodies.push_back(body); };
};

TEST_F(WebRequests, PostWrapsItsFieldsInOrderAndRequestsEndIndependently) {
    GameManager::Run(
        NetworkFactory::SendHttpPost("login", "失败", {{"username", "赵\"云"}, {"code", std::nullopt}}, keep));
    GameManager::Run(NetworkFactory::SendHttpGet("servers?code=s3cret", "失败", keep));
    EXPECT_EQ(http.requests.at(0).url, "https://api.vesk.invalid/login");
    // The fields keep the order given, username before code, where sorting would swap them. A
    // missing value is written as null and the quote is escaped.
    EXPECT_EQ(http.requests.at(0).body, R"({"data":{"attributes":{"username":"赵\"云","code":null}}})");
    EXPECT_THAT(http.requests.at(0).headers, testing::ElementsAre(testing::Pair("Content-Type", "application/json")));
    EXPECT_EQ(NetworkFactory::RequestBody({}), R"({"data":{"attributes":{}}})");

    // The later request is answered first, and the bodies arrive in the order of the answers. An
    // errors list under status 200 still counts as success and shows nothing.
    http.Answer("servers", {200, R"({"errors":[{"code":"x"}]})"});
    Step();
    http.Answer("login", {201, "in"});
    Step();
    EXPECT_EQ(bodies, (News{R"({"errors":[{"code":"x"}]})", "in"}));
    EXPECT_EQ(ui.Take(), News{});
    EXPECT_FALSE(log.Has("s3cret"));
}

TEST_F(WebRequests, EveryFailureIsShown) {
    using testing::ElementsAre;
    using testing::StartsWith;
    log.AllowErrors();
    const std::pair<HttpResponse, testing::Matcher<News>> cases[] = {
        {{422, R"({"errors":[{"code":"v","detail":["a","b"]},{"detail":null},{"detail":["c"]}]})"},
         ElementsAre("a", "b", "c")},
        {{401, R"({"errors":[{"code":"login_failed"},{"code":"ban_user"},{"code":"{0}"}]})"},
         ElementsAre("用户名或密码错误", "账号被禁用", "{0}")},
        {{422, "<html>"}, ElementsAre(StartsWith("失败(422)"))},
        {{422, R"({"errors":[]})"}, ElementsAre("失败(422)")},
        {{500, R"({"errors":[]})"}, ElementsAre("失败(500)")},
        {{404, "{}"}, ElementsAre("失败(404)")},
        {{0, "", "no route"}, ElementsAre(StartsWith("失败(0)"))},
        {{200, "half", "cut off"}, ElementsAre(StartsWith("失败(200)"))},
    };
    for (const auto& [response, shown] : cases) {
        // The first callback must not run on failure, while the second still receives the raw
        // body.
        NetworkFactory::PostRequest("http://a/b?key=s3cret", response, "失败", [](auto&) { ADD_FAILURE(); }, keep);
        EXPECT_THAT(ui.Take(), shown);
        EXPECT_EQ(std::exchange(bodies, {}), News{response.body});
    }
    EXPECT_FALSE(log.Has("s3cret"));
}

TEST_F(WebRequests, NothingIsSentBeforeTheSettingsAreLoaded) {
    // Without settings both helpers must finish quietly, leaving no request behind.
    GameManager::Settings = nullptr;
    GameManager::Run(NetworkFactory::SendHttpPost("login", "失败", {}, keep));
    GameManager::Run(NetworkFactory::SendHttpGet("servers", "失败", keep));
    EXPECT_TRUE(http.requests.empty());
}

}  // namespace
}  // namespace vesk::test
