/*
 * Runs HTTP transfers on one worker thread and passes what they come to back to the thread that
 * calls `Poll`. `Start` queues a request and wakes the worker, which makes an `Exchange` of it,
 * drives the exchanges through one curl multi handle and turns the state of each into a `Report`.
 * `Hand` queues the reports, and `Poll` writes them into the transfers that callers hold. Only the
 * caller keeps a lasting shared pointer to a transfer; the queues and exchanges hold weak ones, so
 * dropping it is what cancels.
 */
#include <fstream>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "foundation/files/shared_library.h"
#include "foundation/http/http.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

/// libcurl, and the score of libraries that it needs, are loaded with the first transfer instead of with the program,
/// where they would hold up the first frame.
#define VESK_CURL_FUNCTIONS(F)    \
    F(curl_, global_init)         \
    F(curl_, easy_init)           \
    F(curl_, easy_cleanup)        \
    F(curl_, easy_setopt)         \
    F(curl_, easy_getinfo)        \
    F(curl_, easy_strerror)       \
    F(curl_, slist_append)        \
    F(curl_, slist_free_all)      \
    F(curl_, multi_init)          \
    F(curl_, multi_cleanup)       \
    F(curl_, multi_add_handle)    \
    F(curl_, multi_remove_handle) \
    F(curl_, multi_perform)       \
    F(curl_, multi_info_read)     \
    F(curl_, multi_poll)          \
    F(curl_, multi_wakeup)

VESK_SHARED_LIBRARY(Curl, VESK_CURL_FUNCTIONS);

/// Null if the library or one of its functions is missing. Loaded and initialised once, by the first call.
const Curl* LoadCurl() {
    static const std::optional<Curl> loaded = [] {
        std::optional<Curl> curl = Curl::Load("libcurl.so.4");
        // curl wants its global set-up before any other call. If that fails, the result stays null
        // for the rest of the run.
        if (curl && curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.reset();
        return curl;
    }();
    return loaded ? &*loaded : nullptr;
}

// A `long`, as curl reads numeric options from variadic arguments as that type; an `int` there
// would be misread.
constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferBytes = 512 << 10;
/// How long the worker sleeps when nothing wakes it, so that it sees a cancelled transfer.
constexpr int kLongestSleepMs = 50;

/// What the worker hands to the main thread about one transfer.
struct Report {
    // Weak, so that a waiting report doesn't keep a cancelled transfer alive.
    std::weak_ptr<HttpTransfer> transfer;
    // The total so far, not an increment, so a newer report can replace an older one without loss.
    uint64_t received = 0;
    std::optional<uint64_t> content_length;
    std::optional<HttpResponse> end;  ///< once it is over
};

/// One transfer and the curl state behind it. It lives on the worker thread.
class Exchange {
public:
    // An exchange that can't be configured never joins `multi`; its error makes the next
    // `Progress` report the end. Curl keeps a pointer to this object, so it must not move, which
    // is why the worker holds exchanges in a `std::list`.
    Exchange(const Curl& curl, CURLM* multi, HttpRequest request, const std::shared_ptr<HttpTransfer>& transfer)
        : curl_(curl), multi_(multi), request_(std::move(request)), transfer_(transfer) {
        Configure();
        if (response_.error.empty()) curl_.multi_add_handle(multi_, easy_);
    }
    ~Exchange() {
        // The handle leaves `multi` before it is freed, and the header list goes last because the
        // handle refers to it.
        curl_.multi_remove_handle(multi_, easy_);
        curl_.easy_cleanup(easy_);
        curl_.slist_free_all(headers_);
        std::error_code ignored;
        // After a successful rename nothing is left under this name; otherwise this clears what a
        // failed or cancelled transfer wrote.
        if (!request_.save_to.empty()) std::filesystem::remove(PartialPath(), ignored);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool Uses(const CURL* easy) const { return easy == easy_; }
    bool IsCancelled() const { return transfer_.expired(); }

    void End(CURLcode result) {
        ended_ = true;
        // An error set earlier says more: when `Receive` refuses data, curl itself reports only a
        // failed write.
        if (result != CURLE_OK && response_.error.empty()) response_.error = curl_.easy_strerror(result);
    }

    /// How far it has come; once it is over, with its whole response, decoded.
    Report Progress() {
        ReadHead();
        Report report{transfer_, received_, response_.content_length};
        if (!ended_ && response_.error.empty()) return report;
        // The file takes its final name before decoding, so `decode` can open it, and a failed
        // rename sets the error that keeps `decode` from running.
        if (SavesBody()) KeepFile();
        Decode(request_, response_);
        report.end = std::move(response_);
        return report;
    }

private:
    void Configure() {
        const bool secure = ToLowerAscii(request_.url).starts_with("https:");
        // In seconds, the unit of both time limits below. With the default of 20, a transfer fails
        // after 20 seconds without a connection, or 20 seconds below one byte a second.
        const long patience = request_.patience.count();
        curl_.easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_.easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_.easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_.easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_.easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_.easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which would disturb the other threads of
        // the process.
        curl_.easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_.easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_.easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, patience);
        curl_.easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_.easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, patience);
        curl_.easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        curl_.easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request_.method == HttpMethod::Head) curl_.easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        if (request_.method == HttpMethod::Post) {
            // The explicit size lets a body contain zero bytes. Curl doesn't copy the body, so it
            // has to stay in `request_` until the transfer is over.
            curl_.easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_.easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        }
        for (const auto& [name, value] : request_.headers) {
            const std::string line = name + ": " + value;
            // A line break would let a value add header lines of its own. The loop goes on, but
            // the error keeps the request from being sent.
            if (line.find_first_of("\r\n") != line.npos) response_.error = "a header holds a line break";
            headers_ = curl_.slist_append(headers_, line.c_str());
        }
        curl_.easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (!request_.save_to.empty()) {
            curl_.easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
            // Opened before anything is sent, so a path that can't be written fails without
            // network traffic.
            file_.open(PartialPath(), std::ios::binary);
            if (!file_) response_.error = "the file can't be created";
        }
    }

    void ReadHead() {
        long status = 0;
        curl_off_t length = -1;
        curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_.easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response_.status = static_cast<int>(status);
        // Curl gives -1 for an unknown length, which becomes no value rather than a huge unsigned
        // one.
        response_.content_length = length < 0 ? std::nullopt : std::optional<uint64_t>(length);
    }

    static size_t OnData(char* data, size_t, size_t size, void* self) {
        // Any result other than `size` tells curl to break off the transfer.
        return static_cast<Exchange*>(self)->Receive({data, size}) ? size : 0;
    }

    bool Receive(std::string_view data) {
        // The status must be current before `SavesBody` looks at it: the body of a 404 goes into
        // memory even when a file was asked for.
        ReadHead();
        received_ += data.size();
        // A body of exactly `size_limit` bytes still passes. The limit holds for files as well as
        // for memory.
        if (received_ > request_.size_limit) {
            response_.error = "the answer is too large";
        } else if (SavesBody()) {
            file_ << data;
        } else {
            response_.body += data;
        }
        return response_.error.empty();
    }

    bool SavesBody() const { return file_.is_open() && response_.Ok(); }
    // Beside the target, so that the rename stays within one file system: `a.bin` is written as
    // `a.bin.part`.
    std::filesystem::path PartialPath() const { return request_.save_to.native() + ".part"; }

    void KeepFile() {
        // Closing flushes the last bytes, so the stream is checked only afterwards; it also
        // remembers any earlier failed write.
        file_.close();
        std::error_code error;
        if (file_) std::filesystem::rename(PartialPath(), request_.save_to, error);
        if (!file_ || error) response_.error = "the file can't be written";
    }

    const Curl& curl_;
    CURLM* multi_;
    // Uses `curl_`, so it must be declared after it.
    CURL* easy_ = curl_.easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    std::weak_ptr<HttpTransfer> transfer_;
    HttpResponse response_;
    std::ofstream file_;
    uint64_t received_ = 0;
    bool ended_ = false;
};

/// The worker thread owns the curl state and the exchanges; the two threads meet only in the queues guarded by
/// `mutex_`. It starts with the first transfer, and loads curl.
class CurlClient final : public HttpClient {
public:
    ~CurlClient() override {
        CURLM* multi = nullptr;
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            multi = multi_;
        }
        // `curl_` is set under the same lock as `multi_`, so it is there whenever `multi` is. If
        // the worker is still loading, it needs no wake-up, as it checks `stopping_` before its
        // first pass.
        if (multi) curl_->multi_wakeup(multi);
        if (worker_.joinable()) worker_.join();
        // Only after the join: by then the worker has destroyed its exchanges, which need the
        // multi handle, and `multi_` may have been set since it was read above.
        if (multi_) curl_->multi_cleanup(multi_);
    }

    std::shared_ptr<const HttpTransfer> Start(HttpRequest request) override {
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->url = request.url;
        CURLM* multi = nullptr;
        {
            const std::scoped_lock lock(mutex_);
            started_.emplace_back(std::move(request), transfer);
            if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
            multi = multi_;
        }
        // The request is queued by now, so the woken worker finds it. Curl allows this call from
        // another thread, and a wake-up between two polls ends the next one at once.
        if (multi) curl_->multi_wakeup(multi);
        return transfer;
    }

    void Poll() override {
        std::vector<Report> reports;
        {
            const std::scoped_lock lock(mutex_);
            // Taken out in one swap, so the worker isn't held up while the transfers are updated.
            reports.swap(reports_);
        }
        for (Report& report : reports) {
            const std::shared_ptr<HttpTransfer> transfer = report.transfer.lock();
            if (!transfer) continue;
            transfer->received = report.received;
            transfer->response.content_length = report.content_length;
            if (!report.end) continue;
            transfer->response = std::move(*report.end);
            transfer->done = true;
        }
    }

private:
    /// Without curl, each transfer ends at once with the reason.
    void Work() {
        // Loaded outside the lock, so that `Start` and `Poll` don't wait for it.
        const Curl* curl = LoadCurl();
        CURLM* multi = curl ? curl->multi_init() : nullptr;
        {
            const std::scoped_lock lock(mutex_);
            curl_ = curl;
            multi_ = multi;
        }
        if (!multi) return Refuse();
        std::list<Exchange> exchanges;
        std::vector<std::pair<HttpRequest, std::weak_ptr<HttpTransfer>>> started;
        std::vector<Report> reports;
        for (;;) {
            {
                const std::scoped_lock lock(mutex_);
                if (stopping_) break;
                started.swap(started_);
            }
            // Before the new ones: a cancelled one may hold the file that a new one wants.
            exchanges.remove_if([](const Exchange& exchange) { return exchange.IsCancelled(); });
            for (auto& [request, transfer] : started) {
                // If the caller lets go between the check and `lock`, the exchange gets an empty
                // pointer, counts as cancelled and goes in the next pass.
                if (!transfer.expired()) exchanges.emplace_back(*curl, multi, std::move(request), transfer.lock());
            }
            // The next swap gives this vector back to `started_`, so it must be empty.
            started.clear();

            int running = 0;
            curl->multi_perform(multi, &running);
            while (const CURLMsg* message = curl->multi_info_read(multi, &running)) {
                for (Exchange& exchange : exchanges) {
                    // Only marked here, since removing a handle would invalidate `message`.
                    if (exchange.Uses(message->easy_handle)) exchange.End(message->data.result);
                }
            }
            // Also collects a report from each exchange. Decoding happens in here, so a slow
            // `decode` holds up the other transfers.
            exchanges.remove_if([&](Exchange& exchange) {
                Report& report = reports.emplace_back(exchange.Progress());
                return report.end.has_value();
            });
            Hand(reports);
            curl->multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    /// Ends each transfer that is started, until the client is gone.
    void Refuse() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            for (auto& [request, transfer] : std::exchange(started_, {})) {
                HttpResponse response;
                response.error = "the network library libcurl.so.4 can't be loaded";
                // Pushed directly, because `Hand` would lock the mutex that is already held.
                reports_.push_back({.transfer = transfer, .end = std::move(response)});
            }
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(kLongestSleepMs));
            lock.lock();
        }
    }

    /// A report of progress replaces the one before it that the main thread has not yet taken.
    void Hand(std::vector<Report>& reports) {
        const std::scoped_lock lock(mutex_);
        for (Report& report : reports) {
            // Neither pointer ordering before the other means the same transfer, even an expired
            // one. If 1000 and then 5000 bytes are reported between two polls, only 5000 remains
            // queued.
            const auto earlier = std::ranges::find_if(reports_, [&](const Report& taken) {
                return !taken.end && !taken.transfer.owner_before(report.transfer) &&
                       !report.transfer.owner_before(taken.transfer);
            });
            if (earlier != reports_.end()) {
                *earlier = std::move(report);
            } else {
                reports_.push_back(std::move(report));
            }
        }
        reports.clear();
    }

    std::mutex mutex_;
    /// Set by the worker once curl is loaded.
    const Curl* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    bool stopping_ = false;
    std::vector<std::pair<HttpRequest, std::weak_ptr<HttpTransfer>>> started_;
    std::vector<Report> reports_;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient() {
    return std::make_unique<CurlClient>();
}

}  // namespace vesk
