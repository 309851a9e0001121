/*
 * Reads sources and writes results for the packing steps; a failed read or write is thrown with
 * the file's name.
 */
#include "tools/pack/sources.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/files/files.h"
#include "foundation/text/format.h"

namespace vesk {

namespace fs = std::filesystem;

std::string ReadSource(const fs::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error(Format("{0} can't be read", file.string()));
    return std::move(*bytes);
}

nlohmann::json ReadPackSettings(const fs::path& source, std::string_view section) {
    return nlohmann::json::parse(ReadSource(source / "pack.json")).at(std::string(section));
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the results repeatable.
    std::ranges::sort(files);
    return files;
}

void WriteOutput(const fs::path& file, std::string_view bytes) {
    // A file that can't be read gives nullopt, which differs even from empty bytes, so an empty
    // output is still created.
    if (ReadFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    // Without the flush, a write error could surface only after the check.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(Format("{0} can't be written", file.string()));
    }
}

}  // namespace vesk
