/*
 * Reads whole files, and replaces them so that a reader finds the old content or the new, not a
 * part. `WriteFileAtomically` writes a temporary file beside the target, flushes it, renames it
 * over the target and flushes the directory. A crash in between can leave the temporary file
 * behind; `RemovePartialWrites` finds such files by the ending of their names and deletes them.
 */
#include "foundation/files/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace vesk {
namespace {

constexpr std::string_view kPartial = ".partial-";
constexpr std::string_view kUnique = "XXXXXX";

bool WriteAll(int descriptor, std::string_view bytes) {
    // `write` may take fewer bytes than it is given, so the rest is offered again; a call broken
    // off by a signal is repeated too.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes must reach the disk before the rename does, or a crash could leave the name on an
    // incomplete file.
    return fsync(descriptor) == 0;
}

/// Flushes the directory's entries, so that a rename in it outlives a crash. Some file systems can't, and say so.
bool FlushDirectory(const std::filesystem::path& directory) {
    const int descriptor = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return flushed;
}

/// The name of the file that the name is a partial copy of, or nothing.
std::optional<std::string_view> PartialOf(std::string_view name) {
    // The ending takes 9 + 6 = 15 characters. "a.json.partial-Ab3xYz" has 21, so the mark is at 6
    // and the result is "a.json", a view into the argument.
    const size_t mark = name.size() < kPartial.size() + kUnique.size() ? std::string_view::npos
                                                                       : name.size() - kPartial.size() - kUnique.size();
    if (mark == std::string_view::npos || mark == 0 || name.substr(mark, kPartial.size()) != kPartial)
        return std::nullopt;
    const std::string_view unique = name.substr(mark + kPartial.size());
    if (!std::all_of(unique.begin(), unique.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return name.substr(0, mark);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file has shrunk since it was measured; an empty file gives an empty string, not
    // nothing.
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::string temporary = file.string() + std::string(kPartial) + std::string(kUnique);
    // Replaces the X's in `temporary` with the name it has made, which the rename below needs.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "can't write " + file.string());

    const bool written = WriteAll(descriptor, bytes);
    // `close` stands first so that it runs even after a failed write; the rename runs only if both
    // went well.
    if (close(descriptor) == 0 && written && std::rename(temporary.c_str(), file.c_str()) == 0) {
        if (FlushDirectory(file.parent_path())) return;
        throw std::system_error(errno, std::generic_category(), "can't write " + file.string());
    }
    // Saved because `std::remove` may overwrite `errno`.
    const int error = errno;
    std::remove(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "can't write " + file.string());
}

void RemovePartialWrites(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    RemovePartialWrites(file.has_parent_path() ? file.parent_path() : ".",
                        [&](std::string_view other) { return other == name; });
}

void RemovePartialWrites(const std::filesystem::path& directory, const std::function<bool(std::string_view)>& is_own) {
    std::error_code error;
    std::error_code ignored;
    // A directory that doesn't exist sets `error`, and nothing is done.
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (const std::optional<std::string_view> file = PartialOf(name); file && is_own(*file)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

}  // namespace vesk
