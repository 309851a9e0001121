#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/account.h"

namespace vesk {

/// Character select, for an account with several on one server. The choice goes to `GameManager::SelectedPlayerId`,
/// with which the next connection from the home screen enters.
class 视图_选择角色 final : public BaseViewModel<视图_选择角色> {
public:
    struct PlayerItemViewModel : Bindable {
        Property<int32_t> PlayerId{this, "PlayerId"};
        Property<int32_t> Level{this, "Level"};
        Property<std::string> ModelName{this, "ModelName"};
        Property<std::string> PlayerName{this, "PlayerName"};
        Property<std::string> CharacterName{this, "CharacterName"};
        Command SelectCommand{this, "SelectCommand"};
    };

    ObservableList<PlayerItemViewModel> PlayerList{this, "PlayerList"};

    void LoadPlayers(const std::vector<ParameterTable>& players);

private:
    void OnStart() override;
    void AddPlayer(const CharacterRow& player);
    static void OnClickSelect(int32_t player_id);
};

}  // namespace vesk
