#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

/// Nothing if the file is missing or can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a temporary file `<file>.partial-XXXXXX` that only its owner can read, flushes it to the disk, renames it
/// and flushes the directory, so that a crash leaves either the old file or the new one, and perhaps a partial copy
/// that RemovePartialWrites recognises. Makes the directory if need be. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Removes the partial copies of the file that interrupted writes left beside it, and nothing else.
void RemovePartialWrites(const std::filesystem::path& file);

/// Removes the partial copies in the directory of the files whose names the owner knows as its own.
void RemovePartialWrites(const std::filesystem::path& directory, const std::function<bool(std::string_view)>& is_own);

}  // namespace vesk
