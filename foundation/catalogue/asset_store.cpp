#include "foundation/catalogue/asset_store.h"

#include <deque>

#include "foundation/files/files.h"
#include "foundation/http/http.h"
#include "foundation/text/format.h"

namespace vesk {

/// One download. It fetches its assets one after another.
struct AssetStore::Job {
    std::shared_ptr<AssetDownload> status = std::make_shared<AssetDownload>();
    std::deque<AssetLocation> left;
    std::shared_ptr<const HttpTransfer> transfer;
    int64_t finished_bytes = 0;
};

AssetStore::AssetStore(AssetStoreOptions options, HttpClient& http)
    : options_(std::move(options)),
      http_(http),
      catalogue_(Catalogue::FromJson(ReadFile(options_.packed / Catalogue::kFileName).value_or(""))) {}

AssetStore::~AssetStore() = default;

std::optional<std::filesystem::path> AssetStore::FileOf(const AssetLocation& location) const {
    if (!location.IsRemote()) return options_.packed / location.file;
    const std::filesystem::path file = options_.cache / location.digest;
    const std::optional<std::string> bytes = ReadFile(file);
    return bytes && DigestOf(*bytes) == location.digest ? std::optional(file) : std::nullopt;
}

int64_t AssetStore::DownloadSize(std::span<const AssetLocation> locations) const {
    int64_t size = 0;
    for (const AssetLocation& location : locations) size += FileOf(location) ? 0 : location.size;
    return size;
}

std::shared_ptr<const AssetDownload> AssetStore::Download(std::span<const AssetLocation> locations) {
    Job& job = *jobs_.emplace_back(std::make_unique<Job>());
    for (const AssetLocation& location : locations) {
        if (FileOf(location)) continue;
        job.left.push_back(location);
        job.status->total_bytes += location.size;
    }
    Advance(job);
    return job.status;
}

void AssetStore::Poll() {
    for (const auto& job : jobs_) Advance(*job);
    std::erase_if(jobs_, [](const auto& job) { return job->status->done; });
}

void AssetStore::ClearCache() {
    std::error_code ignored;
    std::filesystem::remove_all(options_.cache, ignored);
}

void AssetStore::Advance(Job& job) {
    if (job.transfer && job.transfer->done) {
        const AssetLocation& location = job.left.front();
        const HttpResponse& response = job.transfer->response;
        try {
            if (!response.error.empty()) throw std::runtime_error(response.error);
            if (!response.Ok()) throw std::runtime_error(Format("status {0}", response.status));
            if (DigestOf(response.body) != location.digest) throw std::runtime_error("its digest is wrong");
            WriteFileAtomically(options_.cache / location.digest, response.body);
            job.finished_bytes += location.size;
        } catch (const std::exception& error) {
            if (job.status->error.empty()) job.status->error = Format("{0}: {1}", location.key, error.what());
        }
        job.transfer = nullptr;
        job.left.pop_front();
    }
    if (!job.transfer && !job.left.empty()) {
        const AssetLocation& next = job.left.front();
        job.transfer = http_.Start(
            {.url = options_.download_address + "/" + next.digest, .size_limit = static_cast<uint64_t>(next.size)});
    }
    job.status->downloaded_bytes = job.finished_bytes + (job.transfer ? job.transfer->received : 0);
    job.status->done = job.left.empty();
}

}  // namespace vesk
