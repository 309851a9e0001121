#pragma once

#include "client/items/equipment/refine.h"

namespace vesk {

/// The refine state of a general's plain equipment.
class 视图_武将装备炼化 final : public BaseViewModel<视图_武将装备炼化, EquipmentRefine> {
public:
    using GainItemViewModel = EquipmentRefine::GainItemViewModel;

    视图_武将装备炼化() : BaseViewModel(kGeneralSide) {}

    Property<std::string> AnimalName{this, "AnimalName"};
    Property<int32_t> RealAmount3{this, "RealAmount3"};

private:
    void OnOwnerShown() override { AnimalName = kGeneralSide.AnimalName(); }

    PushHandler list_{this, [this](const push::武将_装备_列表& push) { OnList(push.Slots); }};
    PushHandler state_{this, [this](const push::武将_装备_炼化需求& push) { OnRefineState(push); }};
};

}  // namespace vesk
