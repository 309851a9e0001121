/*
 * Secrets are looked up first in memory, then in a file of the credentials directory, then in the
 * desktop's keychain. A write goes to the keychain and falls back to the file when the keychain is
 * off or fails. Since a file outranks a keychain entry on reading, a successful keychain write has
 * to delete the file, or the old secret would come back. Keychain calls hold the caller in a
 * nested event loop until their job ends.
 */
#include "shell/platform/secret_store.h"

#include <QEventLoop>
#include <QFile>
#include <algorithm>
#include <cctype>

#include <qt6keychain/keychain.h>

#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/strings.h"
#include "shell/qt_text.h"

namespace vesk::shell {
namespace {

constexpr char kService[] = "vesk";
constexpr std::string_view kSuffix = ".secret";

/// Whether the name is a copy of a secret that an interrupted write left, in the form that WriteFileAtomically gives
/// it or in the bare `<name>.XXXXXX` of older versions.
bool IsLeftover(std::string_view name) {
    // In `token.secret.partial-a1B2c3` the suffix is found at 5 and the rest begins at 13; without
    // `partial-` six letters or digits remain, so it counts. Plain `token.secret` has no dot after
    // the suffix and stays.
    const size_t suffix = name.rfind(std::string(kSuffix) + ".");
    if (suffix == std::string_view::npos) return false;
    std::string_view unique = name.substr(suffix + kSuffix.size() + 1);
    if (unique.starts_with("partial-")) unique.remove_prefix(8);
    return unique.size() == 6 && std::all_of(unique.begin(), unique.end(),
                                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

/// Removes the leftovers in the directory whose names begin with the prefix.
void RemoveLeftovers(const std::filesystem::path& directory, std::string_view prefix) {
    std::error_code error;
    std::error_code ignored;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // A failed removal goes to `ignored`, as an error in `error` would end the walk.
        if (name.starts_with(prefix) && IsLeftover(name)) std::filesystem::remove(entry->path(), ignored);
    }
}

/// Runs the job to its end, and tells whether it succeeded.
bool Run(QKeychain::Job& job, const QString& entry) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack and its result is read after it has finished, so it must
    // not delete itself.
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

}  // namespace

// The path is made absolute because keychain entries are named after it: a relative one would name
// other entries from another working directory.
SecretStore::SecretStore(std::filesystem::path data_directory, bool use_secret_service)
    : directory_(std::filesystem::absolute(data_directory) / "credentials"),
      use_service_(use_secret_service && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(directory_, ignored)) return;
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ignored);
    RemoveLeftovers(directory_, "");
}

std::string SecretStore::Read(std::string_view key) {
    const auto [entry, is_new] = known_.try_emplace(std::string(key));
    // A key without a secret is remembered as empty too, so it is fetched only once.
    if (is_new) entry->second = Fetch(key);
    return entry->second;
}

void SecretStore::Write(std::string_view key, std::string_view secret) {
    known_[std::string(key)] = secret;
    if (use_service_) {
        QKeychain::WritePasswordJob job(kService);
        job.setTextData(ToQt(secret));
        if (Run(job, EntryOf(key))) {
            QFile::remove(FileOf(key));
            RemoveLeftovers(directory_, FileOf(key).filename().string() + ".");
            return;
        }
    }
    Guarded("saving a secret", [&] {
        std::filesystem::create_directories(directory_);
        // Set before the secret is written, as a new directory's permissions follow the process's
        // umask.
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
        WriteFileAtomically(FileOf(key), secret);
    });
}

void SecretStore::Remove(std::string_view key) {
    // Kept as an empty entry rather than erased, so that a later read doesn't fetch.
    known_[std::string(key)].clear();
    QFile::remove(FileOf(key));
    RemoveLeftovers(directory_, FileOf(key).filename().string() + ".");
    if (!use_service_) return;
    QKeychain::DeletePasswordJob job(kService);
    Run(job, EntryOf(key));
}

std::filesystem::path SecretStore::FileOf(std::string_view key) const {
    return directory_ / (PercentEncode(key) + ".secret");
}

QString SecretStore::EntryOf(std::string_view key) const {
    return ToQt(FileOf(key).string());
}

std::string SecretStore::Fetch(std::string_view key) const {
    if (std::optional<std::string> secret = ReadFile(FileOf(key))) return *secret;
    if (!use_service_) return {};
    QKeychain::ReadPasswordJob job(kService);
    return Run(job, EntryOf(key)) ? job.textData().toStdString() : std::string();
}

}  // namespace vesk::shell
