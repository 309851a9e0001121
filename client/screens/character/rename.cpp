/*
 * Fills the rename dialog with the current name at each showing, then sends the edited name and
 * hides without awaiting a reply.
 */
#include "client/screens/character/rename.h"

#include "client/net/game_manager.h"
#include "shared/protocol/messages/character.h"

namespace vesk {

void 视图_角色_改名::Show() {
    if (Instance) Instance->View->Show(/*instant=*/true);
}

void 视图_角色_改名::OnShowStart() {
    PlayerName = *GameManager::PlayerName;
}

void 视图_角色_改名::OnClickSubmit() {
    NetworkFactory::Send(request::角色_改名{.Name = PlayerName});
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
