#include <fstream>
#include <list>

#include <curl/curl.h>

#include "foundation/http/http.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferBytes = 512 << 10;
// curl reads a bounded amount a step, and one step a frame would cap the speed of a download.
constexpr int kMaxStepsPerPoll = 16;

/// One transfer and the curl state behind it.
class Exchange {
public:
    Exchange(CURLM* multi, HttpRequest request, const std::shared_ptr<HttpTransfer>& transfer)
        : multi_(multi), request_(std::move(request)), transfer_(transfer) {
        Configure();
        if (response_.error.empty()) curl_multi_add_handle(multi_, easy_);
    }
    ~Exchange() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
        std::error_code ignored;
        if (!request_.save_to.empty()) std::filesystem::remove(PartialPath(), ignored);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool Uses(const CURL* easy) const { return easy == easy_; }
    bool IsCancelled() const { return transfer_.expired(); }
    uint64_t Received() const { return received_; }

    void End(CURLcode result) {
        ended_ = true;
        if (result != CURLE_OK && response_.error.empty()) response_.error = curl_easy_strerror(result);
    }

    /// Tells the owner how far it has come; true once it is over.
    bool Report() {
        const std::shared_ptr<HttpTransfer> transfer = transfer_.lock();
        ReadHead();
        transfer->received = received_;
        transfer->response.content_length = response_.content_length;
        if (!ended_ && response_.error.empty()) return false;
        if (SavesBody()) KeepFile();
        transfer->response = std::move(response_);
        transfer->done = true;
        return true;
    }

private:
    void Configure() {
        const bool secure = ToLowerAscii(request_.url).starts_with("https:");
        const long patience = request_.patience.count();
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, patience);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, patience);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request_.method == HttpMethod::Head) curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        if (request_.method == HttpMethod::Post) {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        }
        for (const auto& [name, value] : request_.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != line.npos) response_.error = "a header holds a line break";
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (!request_.save_to.empty()) {
            curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
            file_.open(PartialPath(), std::ios::binary);
            if (!file_) response_.error = "the file can't be created";
        }
    }

    void ReadHead() {
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response_.status = static_cast<int>(status);
        response_.content_length = length < 0 ? std::nullopt : std::optional<uint64_t>(length);
    }

    static size_t OnData(char* data, size_t, size_t size, void* self) {
        return static_cast<Exchange*>(self)->Receive({data, size}) ? size : 0;
    }

    bool Receive(std::string_view data) {
        ReadHead();
        received_ += data.size();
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
    std::filesystem::path PartialPath() const { return request_.save_to.native() + ".part"; }

    void KeepFile() {
        file_.close();
        std::error_code error;
        if (file_) std::filesystem::rename(PartialPath(), request_.save_to, error);
        if (!file_ || error) response_.error = "the file can't be written";
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    std::weak_ptr<HttpTransfer> transfer_;
    HttpResponse response_;
    std::ofstream file_;
    uint64_t received_ = 0;
    bool ended_ = false;
};

class CurlClient final : public HttpClient {
public:
    ~CurlClient() override {
        exchanges_.clear();
        curl_multi_cleanup(multi_);
    }

    std::shared_ptr<const HttpTransfer> Start(HttpRequest request) override {
        DropCancelled();  // one of them may hold the file that this one wants
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->url = request.url;
        exchanges_.emplace_back(multi_, std::move(request), transfer);
        return transfer;
    }

    void Poll() override {
        DropCancelled();
        if (exchanges_.empty()) return;
        int count = 0;
        for (int step = 0; step < kMaxStepsPerPoll; ++step) {
            const uint64_t before = Received();
            curl_multi_perform(multi_, &count);
            if (Received() == before) break;
        }
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            for (Exchange& exchange : exchanges_) {
                if (exchange.Uses(message->easy_handle)) exchange.End(message->data.result);
            }
        }
        exchanges_.remove_if([](Exchange& exchange) { return exchange.Report(); });
    }

private:
    void DropCancelled() {
        exchanges_.remove_if([](const Exchange& exchange) { return exchange.IsCancelled(); });
    }

    uint64_t Received() const {
        uint64_t total = 0;
        for (const Exchange& exchange : exchanges_) total += exchange.Received();
        return total;
    }

    CURLM* multi_ = curl_multi_init();
    std::list<Exchange> exchanges_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlClient>();
}

}  // namespace vesk
