#pragma once

#include "client/items/equipment/upgrade.h"

namespace vesk {

/// The character's own plain equipment, raised level by level. The part last viewed here is the next opening's.
class 视图_角色装备升级 final : public BaseViewModel<视图_角色装备升级, EquipmentUpgrade> {
public:
    using PropItemViewModel = EquipmentUpgrade::PropItemViewModel;

    视图_角色装备升级() : BaseViewModel(kCharacterSide) {}

private:
    void OnStart() override { BuildRows(); }

    PushHandler list_{this, [this](const push::角色_装备_列表& push) { OnList(push.Slots); }};
    PushHandler requirement_{this, [this](const push::角色_装备_升级需求& push) {
                                 OnRequirement(push.RealGold, push.TargetGold, push.Props);
                             }};
};

}  // namespace vesk
