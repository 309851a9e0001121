/*
 * Ties six screen classes to their QML layouts and navigation nodes through Screens::Add, one call
 * for each screen, when RegisterTreasureScreens runs.
 */
#include "client/screens/generals/equipment/treasure_register.h"

#include "client/screens/generals/equipment/spell_reroll.h"
#include "client/screens/generals/equipment/treasure_refine.h"
#include "client/screens/generals/equipment/treasure_upgrade.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterTreasureScreens() {
    // The trailing slash matters, because each file name is appended directly to this path.
    const std::string here = "client/screens/generals/equipment/";
    Screens::Add<视图_神兵升级>({.layout = here + "DivineUpgrade.qml", .node = nodes::神兵升级});
    Screens::Add<视图_仙器升阶>({.layout = here + "ArtifactAscend.qml", .node = nodes::仙器升阶});
    Screens::Add<视图_神兵炼化>({.layout = here + "DivineRefine.qml", .node = nodes::神兵炼化});
    Screens::Add<视图_仙器炼化>({.layout = here + "ArtifactRefine.qml", .node = nodes::仙器炼化});
    Screens::Add<视图_武将洗练技能>({.layout = here + "GeneralSkillReroll.qml", .node = nodes::武将技能洗练});
    Screens::Add<视图_角色洗练技能>({.layout = here + "TalentReroll.qml", .node = nodes::角色技能洗练});
}

}  // namespace vesk
