#include "client/screens/character/register.h"

#include "client/screens/character/equipment_detail.h"
#include "client/screens/character/equipment_refine.h"
#include "client/screens/character/equipment_upgrade.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterCharacter() {
    Screens::Add<视图_角色装备升级>(
        {.layout = EquipmentUpgrade::kLayout, .node = nodes::角色装备升级, .disabled_while_hidden = true});
    Screens::Add<视图_角色装备炼化>(
        {.layout = EquipmentRefine::kLayout, .node = nodes::角色装备炼化, .disabled_while_hidden = true});
    Screens::Add<视图_角色装备详情>({.layout = EquipmentDetail::kLayout, .node = nodes::角色装备详情});
}

}  // namespace vesk
