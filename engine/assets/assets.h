#pragma once

#include <filesystem>

#include "engine/assets/operation.h"
#include "foundation/catalogue/asset_store.h"

namespace vesk {

struct AssetFailure {
    std::string subject;  ///< the key, label or scene that was asked for
    std::string reason;
    bool invalid_key;
};

/// Where a new instance goes. Without a parent it is at the top of the scene.
struct Placement {
    SceneObject* parent = nullptr;
    /// In the world; otherwise it stays where its template puts it within the parent.
    std::optional<Vec3> position;
    /// Runs after the template's builder, before any component is created.
    SceneObject::Builder prepare;
};

/// The asset catalogue: the packer's files, and the templates and scenes that code has added. All have keys and labels.
/// No operation completes before the next frame.
class Assets {
public:
    /// The packed files. Without them the catalogue holds only templates and scenes. Throws if they can't be read.
    static void Open(AssetStoreOptions options);
    static void AddTemplate(std::string key, SceneObject::Builder build, std::vector<std::string> labels = {});
    static void AddScene(std::string name, SceneObject::Builder build);

    /// Hears of every operation that fails. Without one, failures are logged as errors.
    static void SetFailureHandler(std::function<void(const AssetFailure&)> handler);

    static bool Contains(std::string_view key);
    /// The file of an asset that is on this machine, for what draws or plays it.
    static std::optional<std::filesystem::path> FileOf(std::string_view key);
    /// Templates in the order that they were added, then files.
    static std::vector<std::string> AllKeys();

    static AssetOperation Initialize();
    /// The keys that have the label, in that same order.
    static AssetLoad<std::vector<std::string>> LoadLocations(std::string label);
    static AssetLoad<int64_t> GetDownloadSize(std::vector<std::string> keys);
    static AssetOperation Download(std::vector<std::string> keys);
    /// Downloads it first if need be.
    static AssetLoad<std::string> LoadBytes(std::string key);
    static void ClearCache();
    /// As `AssetStore::Forget`; false for a key that is no downloaded file.
    static bool Forget(std::string_view key);

    /// If the parent is destroyed meanwhile, the operation ends without an instance and without a report.
    static AssetOperation Instantiate(std::string key, Placement placement = {});
    /// Replaces the scene. Of several loads asked for in one frame, the last decides.
    static AssetOperation LoadScene(std::string name);

    /// Moves the operations on.
    static void Step();
};

}  // namespace vesk
