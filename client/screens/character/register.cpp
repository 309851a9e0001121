/*
 * Enters the character's screens in the screen registry, each with its layout and the options it
 * opens under. Pages are tied to a navigation node, while the two dialogs name a layer and a stage
 * instead.
 */
#include "client/screens/character/register.h"

#include "client/screens/character/character.h"
#include "client/screens/character/equipment_detail.h"
#include "client/screens/character/equipment_refine.h"
#include "client/screens/character/equipment_upgrade.h"
#include "client/screens/character/rename.h"
#include "client/screens/character/use_item.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterCharacter() {
    using enum ViewLayer;
    // Ends in a slash because the file names are appended directly. The equipment screens carry
    // their full path in kLayout, so they do without it.
    const std::string here = "client/screens/character/";
    Screens::Add<视图_角色>({.layout = here + "Character.qml", .node = nodes::角色});
    // Both are opened by a static call, so they exist from the world's start.
    Screens::Add<视图_角色使用道具>({.layout = here + "UseItem.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_角色_改名>({.layout = here + "Rename.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_角色装备升级>(
        {.layout = 视图_角色装备升级::kLayout, .node = nodes::角色装备升级, .disabled_while_hidden = true});
    Screens::Add<视图_角色装备炼化>(
        {.layout = 视图_角色装备炼化::kLayout, .node = nodes::角色装备炼化, .disabled_while_hidden = true});
    Screens::Add<视图_角色装备详情>({.layout = 视图_角色装备详情::kLayout, .node = nodes::角色装备详情});
}

}  // namespace vesk
