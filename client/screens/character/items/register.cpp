/*
 * RegisterItems adds the bag and three item dialogs to Screens, each with its layout file from
 * this folder. The bag is tied to a graph node, while the dialogs go on the Dialog layer and are
 * registered with the World stage.
 */
#include "client/screens/character/items/register.h"

#include "client/screens/character/items/bag.h"
#include "client/screens/character/items/instance_dialog.h"
#include "client/screens/character/items/obtained_items.h"
#include "client/screens/character/items/static_dialog.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterItems() {
    using enum ViewLayer;
    const std::string here = "client/screens/character/items/";
    Screens::Add<视图_背包>({.layout = here + "Bag.qml", .node = nodes::背包});
    Screens::Add<视图_道具实例详情>({.layout = here + "InstanceDialog.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_道具静态详情>({.layout = here + "StaticDialog.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_获得道具提示>({.layout = here + "ObtainedItems.qml", .layer = Dialog, .with = {Stage::World}});
}

}  // namespace vesk
