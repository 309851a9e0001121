/*
 * Holds the state that the march dialog binds to and the actions that change it. The target row is
 * made once, so each setup push rewrites its properties in place. Slider input passes through
 * SliderChanged into realSoldier, and Confirm sends that count with the picked rows and the target
 * of the last push.
 */
#pragma once

#include "client/screens/territory/popup_base.h"
#include "shared/protocol/messages/land_actions.h"

namespace vesk {

/// The march target's row: where it is, whose it is; a tap moves the map there.
struct MarchTargetViewModel : Bindable {
    Property<std::string> Name{this, "Name"};
    Property<int32_t> Level{this, "Level"};
    Property<LandVector> Lv{this, "Lv"};
    Property<bool> IsFriend{this, "IsFriend"};
    Property<std::string> FactionShortName{this, "FactionShortName"};
    Command ClickCommand{this, "ClickCommand",
                         [this] { NetworkFactory::Send(request::SLG_地块_按坐标查找{.Lv = Lv}); }};
};

/// Sends an army from the castle: the generals that go and how many soldiers follow them.
class 视图_SLG_出征设置 final : public BaseViewModel<视图_SLG_出征设置, RegionClosedPopup> {
public:
    struct SLGAnimalItemViewModel : Bindable {
        // A plain field, not a bound property: Confirm copies it into the request.
        ObjectId Id;
        Property<std::string> Name{this, "Name"};
        Property<int32_t> Level{this, "Level"};
        Property<int32_t> Power{this, "Power"};
        Property<bool> Busy{this, "Busy"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    const std::shared_ptr<MarchTargetViewModel> Target = std::make_shared<MarchTargetViewModel>();
    // Target has to stay declared above this line, because members are initialized in declaration
    // order and this one starts from it.
    Property<std::shared_ptr<MarchTargetViewModel>> TargetLandVm{this, "TargetLandVm", Target};
    Property<std::string> RemainTimeSpan{this, "RemainTimeSpan"};
    Property<float> SoldierBar{this, "SoldierBar"};
    Property<int32_t> SoldierBarMin{this, "SoldierBarMin"};
    Property<int32_t> SoldierBarMax{this, "SoldierBarMax"};
    Property<std::string> SoldierSelected{this, "SoldierSelected"};
    ObservableList<SLGAnimalItemViewModel> AnimalList{this, "AnimalList"};

    Action 出征{this, "出征", [this] { Confirm(); }};
    Action OnSoldierBarChanged{this, "OnSoldierBarChanged", [this](double value) { SliderChanged(value); }};
    Action 点击目标坐标{this, "点击目标坐标", [] {}};

    void SliderChanged(double value);

private:
    void OnSLG_出征设置(const push::SLG_出征设置& push);
    void OnClickAnimal(SLGAnimalItemViewModel& row);
    void Confirm();

    // This and formationAction are kept from the last push, since the request has to repeat them.
    LandVector targetLv;
    FormationAction formationAction{};
    // The count that is sent: clamped to the range and rounded down, while SoldierBar is a float
    // and may hold a fraction.
    int32_t realSoldier = 0;

    PushHandler setup_{this, &视图_SLG_出征设置::OnSLG_出征设置};
};

}  // namespace vesk
