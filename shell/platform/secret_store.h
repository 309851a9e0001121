#pragma once

#include <QString>
#include <map>

#include "engine/platform/platform.h"

namespace vesk::shell {

/// Keeps secrets in the desktop's secret service, apart for each data directory. Where none runs, each is a file that
/// only its owner can read.
class SecretStore final : public Credentials {
public:
    SecretStore(std::filesystem::path data_directory, bool use_secret_service);

    std::string Read(std::string_view key) override;
    void Write(std::string_view key, std::string_view secret) override;
    void Remove(std::string_view key) override;

private:
    std::filesystem::path FileOf(std::string_view key) const;
    QString EntryOf(std::string_view key) const;
    std::string Fetch(std::string_view key) const;

    std::filesystem::path directory_;
    bool use_service_;
    std::map<std::string, std::string, std::less<>> known_;
};

}  // namespace vesk::shell
