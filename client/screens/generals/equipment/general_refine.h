#pragma once

#include "client/items/equipment/refine.h"

namespace vesk {

/// The refine state of a general's plain equipment.
class 视图_武将装备炼化 final : public BaseViewModel<视图_武将装备炼化, EquipmentRefine<GeneralEquipment>> {
public:
    Property<std::string> AnimalName{this, "AnimalName"};
    Property<int32_t> RealAmount3{this, "RealAmount3"};

private:
    void OnOwnerShown() override { AnimalName = GeneralEquipment::OwnerName(); }
};

}  // namespace vesk
