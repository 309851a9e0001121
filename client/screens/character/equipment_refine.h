#pragma once

#include "client/items/equipment/refine.h"

namespace vesk {

/// The refine state of the character's own plain equipment.
class 视图_角色装备炼化 final : public BaseViewModel<视图_角色装备炼化, EquipmentRefine> {
public:
    using GainItemViewModel = EquipmentRefine::GainItemViewModel;

    视图_角色装备炼化() : BaseViewModel(kCharacterSide) {}

private:
    PushHandler list_{this, [this](const push::角色_装备_列表& push) { OnList(push.Slots); }};
    PushHandler state_{this, [this](const push::角色_装备_炼化需求& push) { OnRefineState(push); }};
};

}  // namespace vesk
