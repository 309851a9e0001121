#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/catalogue/catalogue.h"

namespace vesk {

class HttpClient;

/// A download of some assets, as it stands. It moves on in `AssetStore::Poll`, and goes on if it is dropped.
struct AssetDownload {
    int64_t downloaded_bytes = 0;
    int64_t total_bytes = 0;
    bool done = false;
    /// Why the first asset that failed did; empty if none has. The others are fetched all the same.
    std::string error;
};

struct AssetStoreOptions {
    std::filesystem::path packed;  ///< the packer's output, as it ships
    std::filesystem::path cache;   ///< where downloads are kept; made when needed
    std::string download_address;  ///< an asset is fetched from this address, "/" and its digest
};

/// The files behind the catalogue: those that ship with the client, and the cache of those that are downloaded.
/// Only a whole download with the right digest enters the cache, and a file that has been damaged there counts as
/// absent.
class AssetStore {
public:
    /// Reads the catalogue, and throws if it is missing or damaged. `http` must outlive the store.
    AssetStore(AssetStoreOptions options, HttpClient& http);
    ~AssetStore();

    const Catalogue& Contents() const { return catalogue_; }

    /// The asset's file; nothing while it has yet to be downloaded.
    std::optional<std::filesystem::path> FileOf(const AssetLocation& location) const;
    /// The bytes that `Download` would fetch.
    int64_t DownloadSize(std::span<const AssetLocation> locations) const;
    /// Fetches those that are missing. With none missing, the result is done at once.
    std::shared_ptr<const AssetDownload> Download(std::span<const AssetLocation> locations);
    /// Takes in what has arrived. Call it each frame, after polling the HTTP client.
    void Poll();
    void ClearCache();
    /// Removes the downloaded copy of one asset, so that the next load fetches it again. False for one that ships.
    bool Forget(const AssetLocation& location);

private:
    struct Transfer;
    struct Batch;

    std::vector<AssetLocation> Missing(std::span<const AssetLocation> locations) const;
    std::shared_ptr<Transfer> TransferOf(const AssetLocation& location);
    void Keep(const Transfer& transfer) const;

    AssetStoreOptions options_;
    HttpClient& http_;
    Catalogue catalogue_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
    std::vector<Batch> batches_;
};

}  // namespace vesk
