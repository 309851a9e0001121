#pragma once

#include "client/items/equipment/upgrade.h"

namespace vesk {

/// A general's plain equipment, raised level by level.
class 视图_武将装备升级 final : public BaseViewModel<视图_武将装备升级, EquipmentUpgrade<GeneralEquipment>> {
public:
    Property<std::string> AnimalName{this, "AnimalName"};

private:
    void OnCreated() override {
        BaseViewModel::OnCreated();
        BuildRows();
    }
    void OnOwnerShown() override { AnimalName = GeneralEquipment::OwnerName(); }
};

}  // namespace vesk
