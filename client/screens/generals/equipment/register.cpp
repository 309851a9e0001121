#include "client/screens/generals/equipment/register.h"

#include "client/screens/generals/equipment/general_detail.h"
#include "client/screens/generals/equipment/general_refine.h"
#include "client/screens/generals/equipment/general_upgrade.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterGeneralEquipment() {
    // Hidden, these two would answer the pushes of the generals screen and overwrite the selection.
    Screens::Add<视图_武将装备升级>(
        {.layout = 视图_武将装备升级::kLayout, .node = nodes::武将装备升级, .disabled_while_hidden = true});
    Screens::Add<视图_武将装备炼化>(
        {.layout = 视图_武将装备炼化::kLayout, .node = nodes::武将装备炼化, .disabled_while_hidden = true});
    Screens::Add<视图_武将装备详情>({.layout = 视图_武将装备详情::kLayout, .node = nodes::武将装备详情});
}

}  // namespace vesk
