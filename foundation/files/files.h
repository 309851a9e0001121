#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

/// Nothing if the file is missing or can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a temporary file that only its owner can read and renames it, so that a crash leaves either the old file or
/// the new one. Makes the directory if need be. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vesk
