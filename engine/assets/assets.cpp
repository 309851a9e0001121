/*
 * Holds the catalogue of packed files, templates and scenes, and carries out what is asked of it
 * as operations. A request wraps its work in a shared state and puts it on the registry's list;
 * Step then calls the work each frame until it returns true or throws. Throwing is how work fails,
 * and Step turns the exception into a report. Keys are looked up when the work runs, not when the
 * request is made.
 */
#include "engine/assets/assets.h"

#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "foundation/files/files.h"

namespace vesk {
namespace {

using State = AssetOperation::State;

struct Template {
    std::string key;
    SceneObject::Builder build;
    std::vector<std::string> labels;
};

struct Registry {
    std::unique_ptr<AssetStore> store;
    // A deque, because adding at its end leaves the entries where they are: the one that
    // `Instantiate` holds stays valid even if its builder adds a template.
    std::deque<Template> templates;
    std::map<std::string, SceneObject::Builder> scenes;
    std::function<void(const AssetFailure&)> on_failure;
    std::vector<std::shared_ptr<State>> under_way;
};
Static<Registry> registry;

// A type of its own, by which `Step` tells an unknown key from other failures and sets
// `invalid_key`.
struct InvalidKey : std::runtime_error {
    InvalidKey() : runtime_error("the catalogue has no such key") {}
};

const Template* FindTemplate(std::string_view key) {
    const auto found = std::ranges::find(registry->templates, key, &Template::key);
    return found == registry->templates.end() ? nullptr : &*found;
}

// Null without a store, so lookups also work before `Open`.
const AssetLocation* FindFile(std::string_view key) {
    return registry->store ? registry->store->Contents().Find(key) : nullptr;
}

/// Templates are code and have no file.
std::vector<AssetLocation> FilesOf(const std::vector<std::string>& keys) {
    std::vector<AssetLocation> files;
    for (const std::string& key : keys) {
        // One unknown key fails the whole request, before anything is downloaded.
        if (!Assets::Contains(key)) throw InvalidKey();
        if (const AssetLocation* file = FindFile(key)) files.push_back(*file);
    }
    return files;
}

/// `work` gets the operation's state once a frame, until it returns true.
template <class S = State, class Work>
std::shared_ptr<S> Begin(std::string subject, Work work) {
    const auto state = std::make_shared<S>();
    state->subject = std::move(subject);
    // The work is kept inside the state, so it holds a plain pointer to it; a shared one would
    // form a cycle that keeps the state alive. `mutable` lets the work remember things between
    // frames, as `Fetch` does with its download.
    state->work = [work = std::move(work), raw = state.get()]() mutable { return work(*raw); };
    registry->under_way.push_back(state);
    return state;
}

template <class T, class Compute>
AssetLoad<T> BeginQuery(std::string subject, Compute compute) {
    // Computes within `Step`, so the answer reflects the catalogue at that time and an exception
    // is reported like any other failure.
    return AssetLoad<T>(Begin<typename AssetLoad<T>::ResultState>(std::move(subject), [compute](auto& state) {
        state.result = compute();
        return true;
    }));
}

/// The work of fetching whichever of some assets are missing.
class Fetch {
public:
    explicit Fetch(std::vector<std::string> keys) : keys_(std::move(keys)) {}

    bool operator()(State& state) {
        // The first call looks up the files and starts one download for them all; later calls only
        // copy its progress and wait for the end.
        if (!download_) {
            const std::vector<AssetLocation> files = FilesOf(keys_);
            // Nothing but templates means nothing to fetch. Past this line a store must exist,
            // since the files came from it.
            if (files.empty()) return true;
            download_ = registry->store->Download(files);
        }
        state.downloaded_bytes = download_->downloaded_bytes;
        state.total_bytes = download_->total_bytes;
        // The total can be zero, and then the percentage is left alone rather than divided by it.
        if (state.total_bytes > 0) state.percent = float(state.downloaded_bytes) / float(state.total_bytes);
        if (download_->done && !download_->error.empty()) throw std::runtime_error(download_->error);
        return download_->done;
    }

private:
    std::vector<std::string> keys_;
    std::shared_ptr<const AssetDownload> download_;
};

void Report(const AssetFailure& failure) {
    // Calls a copy, so a handler that sets another handler doesn't destroy itself while it runs.
    if (const auto handler = registry->on_failure) {
        Guarded("the asset failure handler", [&] { handler(failure); });
    } else {
        LogError("asset {0} failed: {1}", failure.subject, failure.reason);
    }
}

}  // namespace

void Assets::Open(AssetStoreOptions options) {
    registry->store = std::make_unique<AssetStore>(std::move(options), Platform::Get().http);
}

void Assets::AddTemplate(std::string key, SceneObject::Builder build, std::vector<std::string> labels) {
    // Files and templates share one set of keys, so a template can't take the key of a file
    // already in the catalogue.
    if (Contains(key)) throw std::logic_error("the asset key is taken: " + key);
    registry->templates.push_back({std::move(key), std::move(build), std::move(labels)});
}

void Assets::AddScene(std::string name, SceneObject::Builder build) {
    // Unlike a template, a scene added under a name in use replaces the earlier one.
    registry->scenes[std::move(name)] = std::move(build);
}

void Assets::SetFailureHandler(std::function<void(const AssetFailure&)> handler) {
    registry->on_failure = std::move(handler);
}

bool Assets::Contains(std::string_view key) {
    return FindFile(key) || FindTemplate(key);
}

std::optional<std::filesystem::path> Assets::FileOf(std::string_view key) {
    const AssetLocation* file = FindFile(key);
    return file ? registry->store->FileOf(*file) : std::nullopt;
}

std::vector<std::string> Assets::AllKeys() {
    std::vector<std::string> keys;
    for (const Template& entry : registry->templates) keys.push_back(entry.key);
    if (!registry->store) return keys;
    for (const AssetLocation& file : registry->store->Contents().All()) keys.push_back(file.key);
    return keys;
}

AssetOperation Assets::Initialize() {
    return AssetOperation(Begin("the catalogue", [](State&) { return true; }));
}

AssetLoad<std::vector<std::string>> Assets::LoadLocations(std::string label) {
    return BeginQuery<std::vector<std::string>>(label, [label] {
        std::vector<std::string> keys;
        for (const Template& entry : registry->templates) {
            if (std::ranges::count(entry.labels, label) > 0) keys.push_back(entry.key);
        }
        if (!registry->store) return keys;
        for (const AssetLocation& file : registry->store->Contents().Labelled(label)) keys.push_back(file.key);
        return keys;
    });
}

AssetLoad<int64_t> Assets::GetDownloadSize(std::vector<std::string> keys) {
    return BeginQuery<int64_t>("the download size", [keys = std::move(keys)] {
        const std::vector<AssetLocation> files = FilesOf(keys);
        // The store is asked only if there are files, as a catalogue of templates alone may have
        // none.
        return files.empty() ? 0 : registry->store->DownloadSize(files);
    });
}

AssetOperation Assets::Download(std::vector<std::string> keys) {
    return AssetOperation(Begin("the download", Fetch(std::move(keys))));
}

AssetLoad<std::string> Assets::LoadBytes(std::string key) {
    using Load = AssetLoad<std::string>;
    // The lambda owns its `Fetch`, so the download it starts in one frame is still there in the
    // next. The file is read only after the fetch has returned true.
    return Load(Begin<Load::ResultState>(key, [key, fetch = Fetch({key})](Load::ResultState& state) mutable {
        if (!fetch(state)) return false;
        std::optional<std::string> bytes = ReadFile(FileOf(key).value_or(""));
        if (!bytes) throw std::runtime_error("its file can't be read");
        state.result = std::move(*bytes);
        return true;
    }));
}

void Assets::ClearCache() {
    if (registry->store) registry->store->ClearCache();
}

bool Assets::Forget(std::string_view key) {
    const AssetLocation* file = FindFile(key);
    return file && registry->store->Forget(*file);
}

AssetOperation Assets::Instantiate(std::string key, Placement placement) {
    // The parent is chosen at the time of the request but used in a later step. The handle shows
    // whether it still exists by then, which the plain pointer in `placement` can't.
    const Handle<SceneObject> parent = placement.parent ? placement.parent : &Scene::Root();
    return AssetOperation(Begin(key, [key, parent, placement = std::move(placement)](State& state) {
        if (!parent) {
            state.released = true;
            return true;
        }
        const Template* entry = FindTemplate(key);
        if (!entry) throw InvalidKey();
        parent->AddChild(key, [&](SceneObject& object) {
            // The instance is set before the builder runs. The position comes after the builder
            // and so overrides the template's own, and `prepare` comes last and sees both.
            state.instance = object;
            entry->build(object);
            if (placement.position) object.SetPosition(*placement.position);
            if (placement.prepare) placement.prepare(object);
        });
        return true;
    }));
}

AssetOperation Assets::LoadScene(std::string name) {
    return AssetOperation(Begin(name, [name](State&) {
        // Looked up when the operation runs, so a scene added after the request but before that
        // step is still found.
        const auto found = registry->scenes.find(name);
        if (found == registry->scenes.end()) throw InvalidKey();
        Scene::Replace(name, found->second);
        return true;
    }));
}

void Assets::Step() {
    if (registry->store) registry->store->Poll();
    // Walks a copy, because work and the failure handler may begin new operations, which would
    // grow the list during the loop. Those wait for the next step.
    for (const auto& state : std::vector(registry->under_way)) {
        try {
            // A released operation counts as done without its work being called again. Work that
            // returns false leaves both flags false and is called again next frame.
            state->succeeded = !state->released && state->work();
            state->done = state->released || state->succeeded;
        } catch (const std::exception& error) {
            // Set before the report, so the operation is already done when the handler hears of
            // it.
            state->done = true;
            Report({state->subject, error.what(), dynamic_cast<const InvalidKey*>(&error) != nullptr});
        }
        // Frees what the work captured, since a caller may keep the state long after the operation
        // has ended.
        if (state->done) state->work = nullptr;
    }
    std::erase_if(registry->under_way, [](const auto& state) { return state->done; });
}

}  // namespace vesk
