/*
 * Walks the rules of pack.json in order, gives each file that a rule lets through a key, a digest
 * and an entry in the catalogue, and writes its bytes to where that entry points. Rules read from
 * the sources or, when `made`, from the output folder, so the other steps must have run by then.
 * What the previous catalogue listed and nothing now claims is deleted before the new catalogue
 * replaces it.
 */
#include "foundation/catalogue/catalogue.h"

#include <set>

#include <nlohmann/json.hpp>

#include "foundation/files/files.h"
#include "foundation/text/strings.h"
#include "tools/pack/sources.h"
#include "tools/pack/steps.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

/// assets/README.md describes the fields.
struct Rule {
    explicit Rule(const nlohmann::json& fields)
        : from(fields.at("from").get<std::string>()),
          made(fields.value("made", false)),
          skip(fields.value("skip", false)),
          key(fields.value("key", "{path}")),
          labels(fields.value("labels", std::vector<std::string>())) {}

    fs::path from;
    bool made;
    bool skip;
    std::string key;
    std::vector<std::string> labels;
};

std::string KeyOf(const Rule& rule, const fs::path& path) {
    // For a rule on `sound`, `sound/ui/tap.wav` has the name `ui/tap`; a rule on that very file
    // gives `tap`, as its relative path would be just a dot.
    const fs::path name = path == rule.from ? path.stem() : path.lexically_relative(rule.from).replace_extension();
    return ReplaceAll(ReplaceAll(rule.key, "{path}", path.native()), "{name}", name.native());
}

fs::path PackedPath(const AssetLocation& location) {
    return location.IsRemote() ? fs::path(Catalogue::kRemoteFolder) / location.digest : fs::path(location.file);
}

/// What an earlier run left and this one doesn't know.
void RemoveStale(const fs::path& output, const Catalogue& now, std::set<fs::path> wanted) {
    const std::optional<std::string> before = ReadFile(output / Catalogue::kFileName);
    if (!before || !nlohmann::json::accept(*before)) return;
    for (const AssetLocation& location : now.All()) wanted.insert(PackedPath(location));
    const Catalogue earlier = Catalogue::FromJson(*before);
    for (const AssetLocation& location : earlier.All()) {
        if (!wanted.contains(PackedPath(location))) fs::remove(output / PackedPath(location));
    }
}

}  // namespace

void PackCatalogue(const PackFolders& folders) {
    Catalogue catalogue;
    std::set<fs::path> taken;
    std::set<fs::path> made;
    for (const nlohmann::json& fields : ReadPackSettings(folders.source, "catalogue")) {
        const Rule rule(fields);
        const fs::path& root = rule.made ? folders.output : folders.source;
        const fs::path from = root / rule.from;
        for (const fs::path& file : fs::is_regular_file(from) ? std::vector{from} : FilesBelow(from)) {
            const fs::path path = file.lexically_relative(root);
            // The path is taken before `skip` is looked at: the first rule to reach a file settles
            // it, and a skipping rule shields it from later ones.
            if (!taken.insert(path).second || rule.skip || path.extension() == ".md") continue;
            // A made file that turns remote moves to its digest in the catalogue; this keeps the
            // step's own result from being removed as stale.
            if (rule.made) made.insert(path);

            const std::string bytes = ReadSource(file);
            const bool remote = std::ranges::count(rule.labels, Catalogue::kDownloadLabel) > 0;
            const AssetLocation location{KeyOf(rule, path), remote ? "" : path.string(), std::ssize(bytes),
                                         DigestOf(bytes), rule.labels};
            catalogue.Add(location);
            // A made file that isn't remote is its own target, and being equal is left alone.
            WriteOutput(folders.output / PackedPath(location), bytes);
        }
    }
    RemoveStale(folders.output, catalogue, std::move(made));
    WriteOutput(folders.output / Catalogue::kFileName, catalogue.ToJson());
}

}  // namespace vesk
