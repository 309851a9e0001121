/*
 * Checks that an asset store downloads what its catalogue names, keeps it in a cache and recovers
 * from broken transfers. The fixture runs a real local server on a thread of its own and writes a
 * catalogue to a temporary directory, from which each store starts. Downloads advance while the
 * test polls the client and the store, so a test can hold an answer half sent and look at the
 * state in between. Files are requested and cached under the digest of their bytes.
 */
#include "foundation/catalogue/asset_store.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "foundation/files/files.h"
#include "foundation/http/http.h"
#include "tests/support/paths.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string kTables(1000, 't');
const std::string kMusic(400, 'm');

// The empty file name marks an asset that does not ship with the directory and has to be
// downloaded.
AssetLocation Remote(std::string key, const std::string& bytes) {
    return {std::move(key), "", std::ssize(bytes), DigestOf(bytes), {"download"}};
}

/// A store against a real server, which always has the music and answers for the tables as a test tells it.
class AssetStoreTest : public testing::Test {
protected:
    AssetStoreTest() {
        // Without this, writing to a connection that the other side has closed could end the whole
        // test process.
        std::signal(SIGPIPE, SIG_IGN);
        server_.Get("/" + DigestOf(kMusic), [](const auto&, httplib::Response& out) { out.body = kMusic; });
        server_.Get("/" + DigestOf(kTables), [this](const auto&, httplib::Response& out) {
            ++requests_for_tables_;
            // Looked up at each request, so a test can change the answer while the server runs.
            answer_(out);
        });
        address_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();

        Catalogue catalogue;
        for (const AssetLocation& location : all_) catalogue.Add(location);
        WriteFileAtomically(directory_ / Catalogue::kFileName, catalogue.ToJson());
        Restart();
    }

    ~AssetStoreTest() override {
        // Order matters here. A handler may still be waiting in AnswerSlowly, and the join would
        // hang on it. The store uses the client, so it goes first, and the thread ends once the
        // server has stopped.
        GoOn();
        store_.reset();
        http_.reset();
        server_.stop();
        thread_.join();
    }

    // Replaces the store with a new one on the same directory and cache, as if the program had
    // been started again.
    void Restart() { store_.emplace(AssetStoreOptions{directory_.Path(), directory_ / "cache", address_}, *http_); }

    /// Sends 300 bytes and waits for `GoOn`; then it sends the rest or hangs up.
    void AnswerSlowly(httplib::Response& out, bool finish) {
        // The provider runs after this function has returned, so it takes its own copy of finish.
        // Returning false breaks off the answer after 300 of the 1000 bytes it announced.
        out.set_content_provider(kTables.size(), "text/plain", [=, this](size_t, size_t, httplib::DataSink& sink) {
            sink.write(kTables.data(), 300);
            // Returns at once if GoOn was called before, as the flag is not set back.
            go_on_.wait(false);
            return finish && sink.write(kTables.data(), 700);
        });
    }

    void GoOn() {
        go_on_ = true;
        go_on_.notify_all();
    }

    void PollUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            // A failed assertion leaves just this function; the test that called it goes on.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            http_->Poll();
            store_->Poll();
        }
    }

    AssetDownload DownloadAll() {
        const auto download = store_->Download(all_);
        PollUntil([&] { return download->done; });
        return *download;
    }

    std::set<fs::path> Cached() const {
        std::set<fs::path> names;
        for (const auto& entry : fs::directory_iterator(directory_ / "cache")) names.insert(entry.path().filename());
        return names;
    }

    const AssetLocation tables_ = Remote("tables", kTables);
    const AssetLocation music_ = Remote("music", kMusic);
    // The icon ships with the directory and the last two share one digest, so a full download is
    // 1000 + 400 = 1400 bytes.
    const std::vector<AssetLocation> all_{
        tables_, {"icon", "art/icon.svg", 5, DigestOf("<svg>")}, music_, Remote("the same music", kMusic)};
    std::function<void(httplib::Response&)> answer_ = [](httplib::Response& out) { out.body = kTables; };
    // Counted on the server's side and read by the test, hence atomic.
    std::atomic<int> requests_for_tables_ = 0;
    std::atomic<bool> go_on_ = false;
    test::TemporaryDirectory directory_;
    httplib::Server server_;
    std::thread thread_;
    std::string address_;
    std::unique_ptr<HttpClient> http_ = MakeHttpClient();
    std::optional<AssetStore> store_;
};

TEST_F(AssetStoreTest, DownloadsWhatIsMissingOnceWithProgress) {
    EXPECT_EQ(store_->Contents().All(), all_);
    EXPECT_EQ(store_->FileOf(all_[1]), directory_ / "art/icon.svg");
    EXPECT_EQ(store_->DownloadSize(all_), 1400);

    answer_ = [this](httplib::Response& out) { AnswerSlowly(out, true); };
    const auto download = store_->Download(all_);
    EXPECT_EQ(download->total_bytes, 1400);
    // This is the whole music, 400 bytes, and the first 300 of the tables.
    PollUntil([&] { return download->downloaded_bytes == 700; });
    EXPECT_FALSE(download->done);
    // A file that is still arriving is not offered yet.
    EXPECT_FALSE(store_->FileOf(tables_));

    // Asks for the tables while they are on their way. The new download joins the transfer that is
    // running: the server counts a single request in the end.
    const auto overlapping = store_->Download({&tables_, 1});
    GoOn();
    PollUntil([&] { return download->done && overlapping->done; });
    EXPECT_EQ(download->error, "");
    EXPECT_EQ(download->downloaded_bytes, 1400);

    Restart();
    EXPECT_EQ(ReadFile(store_->FileOf(tables_).value()), kTables);
    EXPECT_EQ(store_->DownloadSize(all_), 0);
    // With nothing missing, the download is done as soon as it is made, without a poll.
    EXPECT_TRUE(store_->Download(all_)->done);
    EXPECT_EQ(requests_for_tables_, 1);
}

TEST_F(AssetStoreTest, ABrokenDownloadLeavesNoTraceAndSparesTheOthers) {
    // Lets the slow answer below break off without a wait.
    GoOn();
    // The second answer has the right length but the wrong bytes, so the digest has to catch it.
    // The third is twice too long, and the last stops early.
    const std::pair<decltype(answer_), const char*> faults[] = {
        {[](httplib::Response& out) { out.status = 404; }, "404"},
        {[](httplib::Response& out) { out.body = std::string(1000, 'x'); }, "digest"},
        {[](httplib::Response& out) { out.body = kTables + kTables; }, "tables"},
        {[this](httplib::Response& out) { AnswerSlowly(out, false); }, "tables"}};
    for (const auto& [answer, reason] : faults) {
        answer_ = answer;
        EXPECT_THAT(DownloadAll().error, HasSubstr(reason));
        // The exact list also shows that no partial copy of the tables is left behind.
        EXPECT_THAT(Cached(), testing::ElementsAre(music_.digest));
        EXPECT_EQ(store_->DownloadSize(all_), 1000);
    }
}

TEST_F(AssetStoreTest, FetchesAgainWhatWasDamagedOrCleared) {
    DownloadAll();
    // The damaged file keeps its length of 1000, so comparing sizes would not reveal it.
    WriteFileAtomically(store_->FileOf(tables_).value(), std::string(1000, '?'));
    EXPECT_EQ(DownloadAll().total_bytes, 1000);
    EXPECT_EQ(ReadFile(store_->FileOf(tables_).value()), kTables);

    WriteFileAtomically(directory_ / "cache/other", "");
    store_->ClearCache();
    // Clearing spares files whose names the catalogue does not know.
    EXPECT_THAT(Cached(), testing::ElementsAre("other"));
    EXPECT_EQ(store_->DownloadSize(all_), 1400);
}

TEST_F(AssetStoreTest, RemovesTheCopiesThatKilledDownloadsLeftWhenItStarts) {
    WriteFileAtomically(directory_ / "cache" / (DigestOf(kTables) + ".partial-a1B2c3"), kTables.substr(0, 10));
    WriteFileAtomically(directory_ / "cache/other.partial-a1B2c3", "");
    Restart();
    // The second copy stays because the name before its suffix is no digest from the catalogue.
    EXPECT_THAT(Cached(), testing::ElementsAre("other.partial-a1B2c3"));
}

TEST(Catalogue, RefusesLocationsThatLeadElsewhere) {
    const std::string digest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    EXPECT_EQ(DigestOf(""), digest);
    Catalogue catalogue;
    catalogue.Add({"taken", "file", 0, digest});
    for (const AssetLocation& location : std::vector<AssetLocation>{{"taken", "other", 0, digest},
                                                                    {"a", "/etc/passwd", 0, digest},
                                                                    {"a", "art/../../x", 0, digest},
                                                                    {"a", "", 0, "../" + digest.substr(3)},
                                                                    {"a", "", -1, digest}}) {
        EXPECT_THROW(catalogue.Add(location), std::runtime_error) << location.file << location.digest;
    }
    // The nesting sits in a member beside the assets: excessive depth is refused there too, with
    // an error that can be caught.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_THROW(Catalogue::FromJson(R"({"assets": [], "more": )" + nested + "}"), std::runtime_error);
    EXPECT_EQ(Catalogue::FromJson(R"({"assets": []})").ToJson(), Catalogue().ToJson());
}

}  // namespace
}  // namespace vesk
