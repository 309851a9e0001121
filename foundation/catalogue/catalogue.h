#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

/// One asset and where its bytes are.
struct AssetLocation {
    std::string key;
    /// Its file below the packed assets. Empty for an asset that comes over HTTP, where its digest is its name.
    std::string file;
    int64_t size = 0;
    /// SHA-256, in lower-case hexadecimal.
    std::string digest;
    std::vector<std::string> labels;

    bool IsRemote() const { return file.empty(); }
    bool operator==(const AssetLocation&) const = default;
};

/// What the packer made: every asset by key, and by label in the order that they were added.
class Catalogue {
public:
    /// Its file among the packed assets.
    static constexpr std::string_view kFileName = "catalogue.json";
    /// The folder of the packed assets that a web server offers. It does not ship with the client.
    static constexpr std::string_view kRemoteFolder = "remote";
    /// The label of the assets that come over HTTP.
    static constexpr std::string_view kDownloadLabel = "download";

    /// Throws if the text is no catalogue.
    static Catalogue FromJson(std::string_view text);
    std::string ToJson() const;

    /// Throws for a key that is taken, a malformed digest, or a file outside the packed assets.
    void Add(AssetLocation location);

    const AssetLocation* Find(std::string_view key) const;
    /// Empty for a label that no asset has.
    std::vector<AssetLocation> Labelled(std::string_view label) const;
    const std::vector<AssetLocation>& All() const { return locations_; }

private:
    std::vector<AssetLocation> locations_;
    std::map<std::string, size_t, std::less<>> positions_;
};

/// The digest that the catalogue gives these bytes.
std::string DigestOf(std::string_view bytes);
bool IsDigest(std::string_view text);

}  // namespace vesk
