#include "foundation/http/http.h"

#include <atomic>
#include <csignal>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/paths.h"

namespace vesk {
namespace {

using httplib::Request;
using httplib::Response;

class Http : public testing::Test {
protected:
    Http() {
        std::signal(SIGPIPE, SIG_IGN);
        server_.Post("/echo",
                     [](const Request& in, Response& out) { out.body = in.get_header_value("X-Name") + in.body; });
        server_.Get("/file", [](const Request&, Response& out) { out.body = std::string(1000, 'x'); });
        server_.Get("/moved", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server_.Get("/refused", [](const Request&, Response& out) {
            out.status = 422;
            out.body = "why";
        });
        server_.Get("/half", [this](const Request&, Response& out) {
            out.set_content_provider(4, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
                sink.write("ab", 2);
                hang_up_.wait(false);
                return false;
            });
        });
        base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        HangUp();
        client_.reset();
        server_.stop();
        thread_.join();
    }

    void HangUp() {
        hang_up_ = true;
        hang_up_.notify_all();
    }
    std::shared_ptr<const HttpTransfer> StartHalfDownload() {
        auto transfer = client_->Start({.url = base_ + "/half", .save_to = directory_ / "half"});
        while (transfer->received == 0 && !transfer->done) client_->Poll();
        return transfer;
    }

    test::TemporaryDirectory directory_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> hang_up_ = false;
    std::string base_;
    std::unique_ptr<HttpClient> client_ = MakeHttpClient();
};

TEST_F(Http, PostsProbesAndFollowsRedirects) {
    EXPECT_EQ(client_->Fetch({base_ + "/echo", HttpMethod::Post, {{"X-Name", "a"}}, "正文"}).body, "a正文");
    EXPECT_EQ(client_->Fetch({base_ + "/file", HttpMethod::Head}).content_length, 1000u);
    EXPECT_EQ(client_->Fetch({base_ + "/moved?to=/file"}).body.size(), 1000u);
}

TEST_F(Http, RefusesWhatIsUnsafe) {
    const HttpRequest requests[] = {
        {"file:///etc/hostname"},
        {base_ + "/moved?to=file:///etc/hostname"},
        {base_ + "/echo", HttpMethod::Post, {{"X-Name", "a\r\nOther: b"}}},
        {.url = base_ + "/file", .size_limit = 999},
    };
    for (const HttpRequest& request : requests) EXPECT_NE(client_->Fetch(request).error, "") << request.url;
}

TEST_F(Http, SavesOnlyASuccessfulBody) {
    const HttpResponse refused = client_->Fetch({.url = base_ + "/refused", .save_to = directory_ / "a"});
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.body, "why");
    EXPECT_TRUE(is_empty(directory_.Path()));

    EXPECT_TRUE(client_->Fetch({.url = base_ + "/file", .save_to = directory_ / "a"}).Ok());
    EXPECT_EQ(file_size(directory_ / "a"), 1000u);
}

TEST_F(Http, ACancelledOrBrokenDownloadLeavesNoFile) {
    EXPECT_EQ(StartHalfDownload()->Progress(), 0.5f);
    // The transfer's own thread lets go of it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!is_empty(directory_.Path()) && std::chrono::steady_clock::now() < deadline) client_->Poll();
    EXPECT_TRUE(is_empty(directory_.Path()));

    const auto broken = StartHalfDownload();
    HangUp();
    while (!broken->done) client_->Poll();
    EXPECT_FALSE(broken->response.Ok());
    EXPECT_TRUE(is_empty(directory_.Path()));
}

TEST_F(Http, ReadsAndDecodesAnswersOffThePollingThread) {
    // Each decode waits until the polling thread has let it go, which it could not do if Poll ran the decode itself.
    std::promise<void> go;
    const std::shared_future<void> gone = go.get_future().share();
    std::mutex mutex;
    std::set<std::thread::id> decoders;
    const auto size = [&](const HttpResponse& answer) {
        EXPECT_EQ(gone.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        std::lock_guard lock(mutex);
        decoders.insert(std::this_thread::get_id());
        if (answer.status != 200) throw std::runtime_error("refused");
        return answer.body.size();
    };
    const auto file = client_->Start(Decoding<size_t>({base_ + "/file"}, size));
    const auto refused = client_->Start(Decoding<size_t>({base_ + "/refused"}, size));
    const auto plain = client_->Start({base_ + "/file"});
    for (int poll = 0; poll < 5; ++poll) client_->Poll();
    EXPECT_FALSE(file->done) << "an answer is done only once it is decoded";
    go.set_value();
    while (!file->done || !refused->done || !plain->done) {
        client_->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(decoders.contains(std::this_thread::get_id()));
    EXPECT_EQ(*Decoded<size_t>(file->response), 1000u);
    EXPECT_EQ(file->response.body.size(), 1000u);
    EXPECT_THROW(Decoded<size_t>(refused->response), std::runtime_error);
    EXPECT_EQ(Decoded<size_t>(plain->response), nullptr);
}

TEST(LoggableUrl, DropsCredentialsAndQuery) {
    EXPECT_EQ(LoggableUrl("https://me:secret@host/a@b?token=1#x"), "https://host/a@b");
    EXPECT_EQ(LoggableUrl("http://host/a@b"), "http://host/a@b");
}

}  // namespace
}  // namespace vesk
