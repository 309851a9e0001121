#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vesk {

/// Throws if the file can't be read.
std::string ReadSource(const std::filesystem::path& file);

/// One section of `source`'s pack.json.
nlohmann::json ReadPackSettings(const std::filesystem::path& source, std::string_view section);

/// The files at any depth below `folder`, sorted; only those with `extension`, if one is given.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension = {});

/// Makes the file's folder if need be, and leaves an equal file untouched.
void WriteOutput(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vesk
