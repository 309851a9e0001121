/*
 * Enters the item screens in the screen registry, each with its layout file and, where given, its
 * layer, stage or navigation node.
 */
#include "client/items/register.h"

#include "client/items/bag.h"
#include "client/items/general_bag.h"
#include "client/items/instance_dialog.h"
#include "client/items/obtained_items.h"
#include "client/items/skill_introduction.h"
#include "client/items/static_dialog.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterItems() {
    using enum ViewLayer;
    const std::string here = "client/items/";
    // Of these screens only the bag has a navigation node; the rest lie on the dialog layer and
    // are opened from code.
    Screens::Add<视图_背包>({.layout = here + "Bag.qml", .node = nodes::背包});
    Screens::Add<视图_道具实例详情>({.layout = here + "InstanceDialog.qml", .layer = Dialog, .with = {Stage::World}});
    // `Show` of this dialog and of the pop-up below does nothing without an instance.
    Screens::Add<视图_道具静态详情>({.layout = here + "StaticDialog.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_获得道具提示>({.layout = here + "ObtainedItems.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_武将背包>({.layout = here + "GeneralBag.qml", .layer = Dialog});
    // Its Show loads it by this name.
    Screens::Add<视图_武将技能介绍>({.layout = here + "SkillIntroduction.qml",
                                     .view = {std::string(Screens::kCommonCategory), "武将技能介绍"},
                                     .layer = Dialog});
}

}  // namespace vesk
