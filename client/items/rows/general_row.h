#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"
#include "shared/model/generals.h"
#include "shared/protocol/message_contract.h"

namespace vesk {

/// One general in a list.
struct AnimalItemViewModel : Bindable {
    explicit AnimalItemViewModel(const ObjectId& id);

    MetaRow<AnimalObject> Meta;
    /// The skin's model, or else the general's own.
    MetaRow<ModelObject> ModelMeta;

    Property<ObjectId> Id{this, "Id"};
    Property<int32_t> Level{this, "Level"}, AnimalType{this, "AnimalType"};
    Property<std::string> AnimalName{this, "AnimalName"}, Sprite{this, "Sprite"};
    /// The name as rich text, in its quality's colour; a player's name is never read as markup.
    Property<std::string> RichName{this, "RichName"};
    Property<CountryTypeCode> Country{this, "Country"};
    Property<AnimalQualityTypeCode> Quality{this, "Quality"};
    Property<bool> Selected{this, "Selected"};
    /// Set to fight.
    Property<bool> Active{this, "Active"};
    Command ClickCommand{this, "ClickCommand"};

    // The seat in a formation, which only the formation screen fills.
    TeamPositionCode TeamPosition{};
    Property<std::string> ModelName{this, "ModelName"}, PositionName{this, "PositionName"};
    Property<bool> IsReady{this, "IsReady"}, IsMajor{this, "IsMajor"}, IsPlayerPosition{this, "IsPlayerPosition"};
    /// Who stands on the seat, with the level once one with a level does: "关羽 30级".
    Property<std::string> SeatCaption{this, "SeatCaption"};

    /// From a general's record.
    void Update(const AnimalEntity& record);
    /// From its table, as an element of a list of generals.
    void Update(const ParameterTable& record) { Update(MessageContract::Read<AnimalEntity>(record)); }
};

}  // namespace vesk
