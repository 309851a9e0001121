#pragma once

#include "client/items/equipment/upgrade.h"

namespace vesk {

/// The character's own plain equipment, raised level by level. The part last viewed here is the next opening's.
class 视图_角色装备升级 final : public BaseViewModel<视图_角色装备升级, EquipmentUpgrade<CharacterEquipment>> {
private:
    void OnStart() override { BuildRows(); }
};

}  // namespace vesk
