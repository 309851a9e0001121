#include "sandbox/core/store.h"

#include "foundation/files/files.h"
#include "foundation/text/json.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/player.h"

namespace vesk::sandbox {

namespace fs = std::filesystem;

Store::Store(const fs::path& data_dir) : file_(data_dir / "sandbox.json") {
    RemovePartialWrites(file_);
    const std::optional<std::string> text = ReadFile(file_);
    if (!text) return;
    const nlohmann::json saved = ParseJson(*text);  // a damaged or too deep one is discarded, and fails its first at()
    try {
        saved.at("accounts").get_to(Accounts());
        for (const nlohmann::json& player : saved.at("characters")) Players().emplace_back().Restore(player);
    } catch (const nlohmann::json::exception&) {
        Accounts().clear();
        Players().clear();
        fs::rename(file_, fs::path(file_) += ".damaged");
        LogWarning("{0} was damaged and has been set aside", file_.string());
    }
}

void Store::Save() {
    nlohmann::json characters = nlohmann::json::array();
    for (const Player& player : Players()) characters.push_back(player.Save());
    std::string text = nlohmann::json{{"accounts", Accounts()}, {"characters", characters}}.dump(
        1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text == written_) return;
    WriteFileAtomically(file_, text);
    written_ = std::move(text);
}

}  // namespace vesk::sandbox
