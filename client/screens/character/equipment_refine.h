#pragma once

#include "client/items/equipment/refine.h"

namespace vesk {

/// The refine state of the character's own plain equipment.
class 视图_角色装备炼化 final : public BaseViewModel<视图_角色装备炼化, EquipmentRefine<CharacterEquipment>> {};

}  // namespace vesk
