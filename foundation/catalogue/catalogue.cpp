/*
 * Turns the asset catalogue from JSON into a list with an index by key, and back, and computes the
 * digests that identify the assets' bytes. `FromJson` passes each entry through `Add`, so a loaded
 * catalogue obeys the same rules as one that is built.
 */
#include "foundation/catalogue/catalogue.h"

#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include "foundation/text/format.h"
#include "foundation/text/json.h"

namespace vesk {
namespace {

// Compares whole path components: "a/../b" is refused, "a..b" is not. An absolute path must be
// refused because joining it to a folder discards the folder. The empty file of a remote asset
// passes.
bool StaysInside(const std::filesystem::path& file) {
    return file.is_relative() && std::find(file.begin(), file.end(), "..") == file.end();
}

}  // namespace

Catalogue Catalogue::FromJson(std::string_view text) {
    const nlohmann::json document = ParseJson(text);
    if (document.is_discarded()) throw std::runtime_error("the asset catalogue is no JSON, or nests too deeply");
    Catalogue catalogue;
    for (const nlohmann::json& asset : document.at("assets")) {
        // Only `file` may be absent, which makes the asset remote; a lack of any other field
        // throws.
        catalogue.Add({asset.at("key"), asset.value("file", ""), asset.at("size"), asset.at("sha256"),
                       asset.at("labels").get<std::vector<std::string>>()});
    }
    return catalogue;
}

std::string Catalogue::ToJson() const {
    nlohmann::json assets = nlohmann::json::array();
    for (const AssetLocation& location : locations_) {
        assets.push_back(
            {{"key", location.key}, {"size", location.size}, {"sha256", location.digest}, {"labels", location.labels}});
        if (!location.IsRemote()) assets.back()["file"] = location.file;
    }
    return nlohmann::json{{"assets", assets}}.dump(1) + '\n';
}

void Catalogue::Add(AssetLocation location) {
    if (location.size < 0 || !IsDigest(location.digest) || !StaysInside(location.file)) {
        throw std::runtime_error(Format("the location of the asset {0} is malformed", location.key));
    }
    // The size before the push is the index that the location is about to get. An index stays
    // right when the vector grows and moves its elements.
    if (!positions_.emplace(location.key, locations_.size()).second) {
        throw std::runtime_error(Format("two assets have the key {0}", location.key));
    }
    locations_.push_back(std::move(location));
}

const AssetLocation* Catalogue::Find(std::string_view key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &locations_[found->second];
}

std::vector<AssetLocation> Catalogue::Labelled(std::string_view label) const {
    std::vector<AssetLocation> found;
    for (const AssetLocation& location : locations_) {
        if (std::ranges::count(location.labels, label) > 0) found.push_back(location);
    }
    return found;
}

std::string DigestOf(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::string text;
    for (const unsigned char byte : digest) {
        // High half first: the byte 163 is 10 * 16 + 3 and gives "a3".
        text += "0123456789abcdef"[byte >> 4];
        text += "0123456789abcdef"[byte & 15];
    }
    return text;
}

bool IsDigest(std::string_view text) {
    return text.size() == 2 * SHA256_DIGEST_LENGTH && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace vesk
