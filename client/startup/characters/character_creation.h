#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/characters.h"

namespace vesk {

/// Character creation: the player browses the classes and names a character. Once the server has made it, the
/// session enters the game with it.
class CreateCharacterViewModel final : public BaseViewModel<CreateCharacterViewModel> {
public:
    struct ItemViewModel : Bindable {
        MetaRow<CharacterObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};

    // The selected class.
    Property<RaceTypeCode> CurrentRace{this, "CurrentRace", RaceTypeCode::刺客};
    Property<GenderTypeCode> CurrentGender{this, "CurrentGender", GenderTypeCode::男};
    /// The places of their tabs: 刺客 before 法师, 男 before 女; -1 for one that has no tab.
    Property<int32_t> RaceIndex{this, "RaceIndex"}, GenderIndex{this, "GenderIndex"};
    Property<RaceTypeCode> Race{this, "Race"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<std::string> CharacterName{this, "CharacterName"}, CharacterDesc{this, "CharacterDesc"};
    Property<std::string> Spell1Name{this, "Spell1Name"}, Spell1Desc{this, "Spell1Desc"};
    Property<std::string> Spell2Name{this, "Spell2Name"}, Spell2Desc{this, "Spell2Desc"};
    Property<std::string> RaceDesc1{this, "RaceDesc1"}, RaceDesc2{this, "RaceDesc2"};
    Property<std::string> RaceDesc3{this, "RaceDesc3"}, RaceDesc4{this, "RaceDesc4"};

    Property<std::string> PlayerName{this, "PlayerName"};
    Button CreateButton{this, "CreateButton"};

    Action BackHomeCommand{this, "BackHomeCommand", GameManager::RestartGame};
    Action LastCommand{this, "LastCommand", [this] { SelectNeighbour(-1); }};
    Action NextCommand{this, "NextCommand", [this] { SelectNeighbour(1); }};
    Action Race1Command{this, "Race1Command", [this] { SelectClass(RaceTypeCode::法师, CurrentGender); }};
    Action Race2Command{this, "Race2Command", [this] { SelectClass(RaceTypeCode::刺客, CurrentGender); }};
    Action Sex1Command{this, "Sex1Command", [this] { SelectClass(CurrentRace, GenderTypeCode::男); }};
    Action Sex2Command{this, "Sex2Command", [this] { SelectClass(CurrentRace, GenderTypeCode::女); }};

private:
    void OnStart() override;
    void Init();
    void OnClickItem(const std::shared_ptr<ItemViewModel>& item);
    /// Round from the last to the first, and back.
    void SelectNeighbour(int direction);
    /// The selection stays if there is no such class.
    void SelectClass(RaceTypeCode race, GenderTypeCode gender);
    void OnClickCreateCharacter();
    void OnCreatePlayerResponse(const OperationResponse& response);

    std::shared_ptr<ItemViewModel> currentVm;

    ResponseHandler created_{this, response::PlayerCreate::kCode, &CreateCharacterViewModel::OnCreatePlayerResponse};
};

}  // namespace vesk
