/*
 * Finds the files of assets and downloads the missing ones into a cache where each is named by its
 * digest. `Download` makes a batch of transfers, sharing those that run already, and `Poll` moves
 * them on: it stores what has arrived, drops ended transfers, then brings each batch's status up
 * to date. A failed asset leaves its error in the batch and does not stop the others. Later calls
 * find a stored asset through `FileOf`.
 */
#include "foundation/catalogue/asset_store.h"

#include <set>

#include "foundation/files/files.h"
#include "foundation/http/http.h"
#include "foundation/text/format.h"

namespace vesk {
namespace {

Catalogue ReadCatalogue(const std::filesystem::path& packed) {
    const std::filesystem::path file = packed / Catalogue::kFileName;
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(Format("the asset catalogue {0} can't be read", file.string()));
    return Catalogue::FromJson(*text);
}

}  // namespace

/// One asset on its way. Downloads that overlap share it.
struct AssetStore::Transfer {
    AssetLocation location;
    std::shared_ptr<const HttpTransfer> http;  ///< null once it has ended
    int64_t received = 0;
    std::string error;
};

// What one `Download` call waits for. The caller holds the same `status`, which `Refresh`
// overwrites in place.
struct AssetStore::Batch {
    std::shared_ptr<AssetDownload> status;
    std::vector<std::shared_ptr<Transfer>> transfers;

    void Refresh() const {
        // Done until a running transfer says otherwise, so a batch with no transfers is done at
        // once. With 100 of 100 bytes ended and 20 of 50 running, it reads 120 of 150, not done.
        AssetDownload now{.done = true};
        for (const std::shared_ptr<Transfer>& transfer : transfers) {
            now.downloaded_bytes += transfer->received;
            now.total_bytes += transfer->location.size;
            if (transfer->http) now.done = false;
            if (now.error.empty()) now.error = transfer->error;
        }
        *status = now;
    }
};

AssetStore::AssetStore(AssetStoreOptions options, HttpClient& http)
    : options_(std::move(options)), http_(http), catalogue_(ReadCatalogue(options_.packed)) {
    RemovePartialWrites(options_.cache, IsDigest);
}

AssetStore::~AssetStore() = default;

std::optional<std::filesystem::path> AssetStore::FileOf(const AssetLocation& location) const {
    if (!location.IsRemote()) return options_.packed / location.file;
    const std::filesystem::path file = options_.cache / location.digest;
    // Reads and hashes the whole file at each call, so the cost grows with its size. A damaged
    // copy thus counts as missing and is fetched anew; a packed file is not looked at.
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes || DigestOf(*bytes) != location.digest) return std::nullopt;
    return file;
}

int64_t AssetStore::DownloadSize(std::span<const AssetLocation> locations) const {
    int64_t size = 0;
    for (const AssetLocation& location : Missing(locations)) size += location.size;
    return size;
}

std::shared_ptr<const AssetDownload> AssetStore::Download(std::span<const AssetLocation> locations) {
    Batch batch{std::make_shared<AssetDownload>()};
    for (const AssetLocation& location : Missing(locations)) batch.transfers.push_back(TransferOf(location));
    batch.Refresh();
    if (!batch.status->done) batches_.push_back(batch);
    return batch.status;
}

void AssetStore::Poll() {
    for (const std::shared_ptr<Transfer>& transfer : transfers_) {
        // Capped, so that a body larger than the catalogue says can't carry the progress past its
        // total.
        transfer->received = std::min<uint64_t>(transfer->http->received, transfer->location.size);
        if (!transfer->http->done) continue;
        try {
            Keep(*transfer);
            transfer->received = transfer->location.size;
        } catch (const std::exception& error) {
            transfer->error = Format("{0} was not downloaded: {1}", transfer->location.key, error.what());
        }
        // A null `http` marks the end for `Refresh` and for the removal below; batches still hold
        // the transfer and read its bytes and error.
        transfer->http.reset();
    }
    std::erase_if(transfers_, [](const std::shared_ptr<Transfer>& transfer) { return !transfer->http; });

    for (const Batch& batch : batches_) batch.Refresh();
    std::erase_if(batches_, [](const Batch& batch) { return batch.status->done; });
}

void AssetStore::ClearCache() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(options_.cache, ignored)) {
        // Only what a download has put there: the folder is a setting, and may hold more.
        if (IsDigest(entry.path().filename().native())) std::filesystem::remove(entry, ignored);
    }
}

bool AssetStore::Forget(const AssetLocation& location) {
    if (!location.IsRemote()) return false;
    std::error_code ignored;
    std::filesystem::remove(options_.cache / location.digest, ignored);
    return true;
}

std::vector<AssetLocation> AssetStore::Missing(std::span<const AssetLocation> locations) const {
    std::vector<AssetLocation> missing;
    std::set<std::string_view> digests;
    for (const AssetLocation& location : locations) {
        // Assets with the same bytes have one digest and one cache file, so two keys for the same
        // 100 missing bytes add 100 to the size, not 200.
        if (!FileOf(location) && digests.insert(location.digest).second) missing.push_back(location);
    }
    return missing;
}

std::shared_ptr<AssetStore::Transfer> AssetStore::TransferOf(const AssetLocation& location) {
    for (const std::shared_ptr<Transfer>& transfer : transfers_) {
        if (transfer->location.digest == location.digest) return transfer;
    }
    const HttpRequest request{.url = options_.download_address + "/" + location.digest,
                              .size_limit = static_cast<uint64_t>(location.size)};
    return transfers_.emplace_back(std::make_shared<Transfer>(Transfer{location, http_.Start(request)}));
}

void AssetStore::Keep(const Transfer& transfer) const {
    const HttpResponse& response = transfer.http->response;
    // Comes before the general test so that an answer such as 404 is named in the error.
    if (response.status >= 400) throw std::runtime_error(Format("the server answered {0}", response.status));
    if (!response.Ok()) throw std::runtime_error(response.error);
    if (DigestOf(response.body) != transfer.location.digest) throw std::runtime_error("its digest is wrong");
    WriteFileAtomically(options_.cache / transfer.location.digest, response.body);
}

}  // namespace vesk
