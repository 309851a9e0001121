/*
 * Opens a dialog holding the selected general's current name and sends the edited name as a
 * request, changing nothing locally.
 */
#include "client/screens/generals/general_rename.h"

#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/net/game_manager.h"
#include "shared/protocol/messages/generals.h"

namespace vesk {

void 视图_武将_改名::Show() {
    GameManager::Run(WhenLoaded([](视图_武将_改名& dialog) { dialog.View->Show(/*instant=*/true); }));
}

void 视图_武将_改名::OnStart() {
    CloseCommand = [this] { OnClickClose(); };
    SubmitCommand = [this] { OnClickSubmit(); };
}

void 视图_武将_改名::OnShowStart() {
    if (const auto& general = *UiState::SelectedAnimal) PlayerName = *general->AnimalName;
}

void 视图_武将_改名::OnClickSubmit() {
    // With no general selected nothing is sent, yet the dialog still closes, without waiting for
    // an answer.
    if (const auto& general = *UiState::SelectedAnimal) {
        NetworkFactory::Send(request::武将_改名{.Id = general->Id, .Name = PlayerName});
    }
    View->Hide(/*instant=*/true);
}

void 视图_武将_改名::OnClickClose() {
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
