/*
 * Turns the character tables that arrive with ChooseCharacterMessage into a list of rows and opens
 * the selection node. Clicking a row stores its player id in GameManager and returns to the home
 * node, where the player connects again.
 */
#include "client/startup/characters/character_select.h"

#include "client/net/game_manager.h"
#include "client/net/session_news.h"
#include "client/startup/sign_in_graph.h"
#include "engine/core/messages.h"
#include "shared/meta/rows/characters.h"

namespace vesk {

void 视图_选择角色::OnStart() {
    Messages::Listen<ChooseCharacterMessage>(this, [this](const auto& message) { LoadPlayers(message.players); });
}

void 视图_选择角色::LoadPlayers(const std::vector<ParameterTable>& players) {
    PlayerList.Rebuild([&] {
        for (const ParameterTable& player : players) AddPlayer(MessageContract::Read<CharacterRow>(player));
    });
    const auto is_chosen = [](const PlayerItemViewModel& item) {
        return item.PlayerId == *GameManager::SelectedPlayerId;
    };
    // An earlier choice survives only if its character is in the new list; otherwise 0 clears it,
    // so a stale id isn't kept.
    if (!PlayerList.Find(is_chosen)) GameManager::SelectedPlayerId = 0;
    SignInGraph::Open(SignInGraph::kCharacters);
}

void 视图_选择角色::AddPlayer(const CharacterRow& player) {
    const auto meta = MetaTable<CharacterObject>::ById(player.CharacterId);
    // A character whose class is not in the meta table gets no row and can't be chosen.
    if (!meta) return;
    const auto item = PlayerList.Emplace();
    item->PlayerId = player.PlayerId;
    item->Level = player.Level;
    item->PlayerName = player.PlayerName;
    item->CharacterName = meta->CharacterName;
    item->ModelName = meta->ModelMeta ? meta->ModelMeta->Name : "";
    // The id is copied into the command, which therefore needs nothing from the row.
    item->SelectCommand = [id = *item->PlayerId] { OnClickSelect(id); };
    LogDebug("---角色={0},等级={1}，PlayerId={2},Name={3}", meta->CharacterName, item->Level, item->PlayerId,
             item->PlayerName);
}

void 视图_选择角色::OnClickSelect(int32_t player_id) {
    SignInGraph::Open(SignInGraph::kHome);
    LogDebug("你选择了:{0}", player_id);
    GameManager::SelectedPlayerId = player_id;
}

}  // namespace vesk
