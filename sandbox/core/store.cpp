/*
 * Loads the accounts and characters from sandbox.json into their global lists, and writes them
 * back as one JSON text. Each save builds the whole text and compares it with the last one
 * written, so saving often costs no needless writes. Damage is dealt with before the file is
 * replaced, because the copy that is set aside is made from the file on disk.
 */
#include "sandbox/core/store.h"

#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/format.h"
#include "foundation/text/json.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/player.h"

namespace vesk::sandbox {

namespace fs = std::filesystem;

namespace {

/// More copies than anyone keeps: the next is refused rather than written over one.
constexpr int kMostCopies = 9999;

}  // namespace

Store::Store(const fs::path& data_dir) : file_(data_dir / "sandbox.json") {
    RemovePartialWrites(file_);
    const std::optional<std::string> text = ReadFile(file_);
    // Without a file the lists stay empty, which the server takes as a sign to populate them.
    if (!text) return;
    const nlohmann::json saved = ParseJson(*text);  // a damaged or too deep one is discarded, and fails its first at()
    try {
        saved.at("accounts").get_to(Accounts());
        for (const nlohmann::json& player : saved.at("characters")) Players().emplace_back().Restore(player);
    } catch (const nlohmann::json::exception&) {
        // The fault may show only after some entries were loaded, so both lists are emptied.
        Accounts().clear();
        Players().clear();
        // If no copy can be made this throws, and the damaged file stays as it is.
        const fs::path copy = SetAside();
        LogError("{0} was damaged and can't be read; it is set aside as {1}, and the sandbox starts afresh",
                 file_.string(), copy.string());
    }
}

void Store::Save() {
    ReportDamagedParts();
    // An explicit array, so that having no characters is written as [] and not as null.
    nlohmann::json characters = nlohmann::json::array();
    for (const Player& player : Players()) characters.push_back(player.Save());
    // Text that isn't valid UTF-8 gets replacement characters, where the default handler would
    // throw and stop the save.
    std::string text = nlohmann::json{{"accounts", Accounts()}, {"characters", characters}}.dump(
        1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Nothing counts as written at the start, so the first save of a run always writes.
    if (text == written_) return;
    WriteFileAtomically(file_, text);
    written_ = std::move(text);
}

fs::path Store::SetAside() const {
    for (int number = 1; number <= kMostCopies; ++number) {
        const fs::path copy = fs::path(file_) += Format(".damaged-{0}", number);
        std::error_code error;
        // With no options an existing copy is an error and not overwritten. If .damaged-1 and
        // .damaged-2 exist, the third try makes sandbox.json.damaged-3.
        if (fs::copy_file(file_, copy, fs::copy_options::none, error)) return copy;
        if (error != std::errc::file_exists)
            throw fs::filesystem_error("can't set the damaged file aside", file_, copy, error);
    }
    throw std::runtime_error(Format("{0} has been set aside {1} times already", file_.string(), kMostCopies));
}

void Store::ReportDamagedParts() {
    for (Player& player : Players()) {
        for (const Player::DamagedPart& part : player.TakeDamagedParts()) {
            // The file still holds the part as it was loaded: it has never been saved over.
            if (set_aside_.empty()) set_aside_ = SetAside();
            LogError(
                "the saved {0} of {1} can't be read in full ({2}): {1} plays without it, and {3} keeps it as it "
                "was until it is mended there; a copy of the file is set aside as {4}",
                part.key, player.name, part.fault, file_.string(), set_aside_.string());
        }
    }
}

}  // namespace vesk::sandbox
