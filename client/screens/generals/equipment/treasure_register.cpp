#include "client/screens/generals/equipment/treasure_register.h"

#include "client/screens/generals/equipment/treasure_refine.h"
#include "client/screens/generals/equipment/treasure_upgrade.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterTreasureScreens() {
    const std::string here = "client/screens/generals/equipment/";
    Screens::Add<视图_神兵升级>({.layout = here + "DivineUpgrade.qml", .node = nodes::神兵升级});
    Screens::Add<视图_仙器升阶>({.layout = here + "ArtifactAscend.qml", .node = nodes::仙器升阶});
    Screens::Add<视图_神兵炼化>({.layout = here + "DivineRefine.qml", .node = nodes::神兵炼化});
    Screens::Add<视图_仙器炼化>({.layout = here + "ArtifactRefine.qml", .node = nodes::仙器炼化});
}

}  // namespace vesk
