#pragma once

#include "client/items/equipment/upgrade.h"

namespace vesk {

/// A general's plain equipment, raised level by level.
class 视图_武将装备升级 final : public BaseViewModel<视图_武将装备升级, EquipmentUpgrade> {
public:
    using PropItemViewModel = EquipmentUpgrade::PropItemViewModel;

    视图_武将装备升级() : BaseViewModel(kGeneralSide) {}

    Property<std::string> AnimalName{this, "AnimalName"};

private:
    void OnCreated() override {
        BaseViewModel::OnCreated();
        BuildRows();
    }
    void OnOwnerShown() override { AnimalName = kGeneralSide.AnimalName(); }

    PushHandler list_{this, [this](const push::武将_装备_列表& push) { OnList(push.Slots); }};
    PushHandler requirement_{this, [this](const push::武将_装备_升级需求& push) {
                                 OnRequirement(push.RealGold, push.TargetGold, push.Props);
                             }};
};

}  // namespace vesk
