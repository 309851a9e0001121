#pragma once

#include "client/ui/screen.h"
#include "shared/codes/battle_codes.h"
#include "shared/codes/territory_codes.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/rows/territory.h"

namespace vesk {

/// One general in a siege: marching on a city, standing at it or coming back, or waiting in a picker. The siege's
/// city detail and the imperial-city war fill the members they know; the rest keep their defaults.
struct AttackMemberViewModel : Bindable {
    Property<ObjectId> Id{this, "Id"};
    Property<std::string> AnimalName{this, "AnimalName"};
    /// Who owns it, on the rows of the attackers.
    Property<std::string> OwnerName{this, "OwnerName"}, FactionName{this, "FactionName"};
    Property<std::string> ModelName{this, "ModelName"};
    MetaRow<ModelObject> ModelMeta;
    /// The city it marches on, stands at or returns from.
    MetaRow<CityObject> CityMeta;
    Property<std::string> CityName{this, "CityName"};
    Property<CityAnimalStatus> Status{this, "Status"};
    /// Seconds left on the march or the return.
    int16_t RemainSecond = 0;
    /// "05:00抵达", "已抵达", "空闲中"... counted down once a second by `UpdateCountDown`.
    Property<std::string> TravelInfo{this, "TravelInfo"};
    Property<int32_t> Level{this, "Level"}, Star{this, "Star"}, Power{this, "Power"};
    Property<vesk::WeaponEffectType> WeaponEffectType{this, "WeaponEffectType"};
    /// Picked in a general picker.
    Property<bool> Selected{this, "Selected"};
    Command SelectCommand{this, "SelectCommand"};
    Command AttackCommand{this, "AttackCommand"}, CancelCommand{this, "CancelCommand"};
    Command ViewCommand{this, "ViewCommand"}, SpeedUpCommand{this, "SpeedUpCommand"};
    Command ClickCommand{this, "ClickCommand"};

    AttackMemberViewModel(int32_t star, int32_t power) {
        Star = star;
        Power = power;
    }
    AttackMemberViewModel() = default;

    /// One second of the travel line: a march or a return counts down, and the line names the city when
    /// `show_city_name`. At 0 seconds the line stays as it was.
    void UpdateCountDown(bool show_city_name);
};

}  // namespace vesk
