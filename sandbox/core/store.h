#pragma once

#include <filesystem>
#include <string>

namespace vesk::sandbox {

/// Keeps the accounts and the characters in one file of the data directory.
class Store {
public:
    /// Loads them. A damaged file is set aside, and the sandbox starts afresh.
    explicit Store(const std::filesystem::path& data_dir);

    /// Writes only if something has changed.
    void Save();

private:
    std::filesystem::path file_;
    std::string written_;
};

}  // namespace vesk::sandbox
