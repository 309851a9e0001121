#pragma once

#include <filesystem>
#include <string>

namespace vesk::sandbox {

/// Keeps the accounts and the characters in one file of the data directory. What can't be read is never saved over:
/// a copy of the file is set aside, under a name that no earlier copy has, and the log says so as an error.
class Store {
public:
    /// Loads them. A file that is damaged as a whole is set aside, and the sandbox starts afresh.
    explicit Store(const std::filesystem::path& data_dir);

    /// Writes only if something has changed. A character's part that its feature could not read is written as it
    /// was loaded; the first time that one is found, the file is set aside first.
    void Save();

private:
    /// Copies the file as it stands beside it, and gives the copy's name.
    std::filesystem::path SetAside() const;
    void ReportDamagedParts();

    std::filesystem::path file_;
    std::string written_;
    /// Where this run set the file aside; empty while it hasn't.
    std::filesystem::path set_aside_;
};

}  // namespace vesk::sandbox
