/*
 * Ties each of the four collection screens to its navigation node and QML layout. The codex opens
 * the camp bonus and the immortal soul by these same nodes, so a node changed here must change
 * there too.
 */
#include "client/screens/generals/collection_register.h"

#include "client/screens/generals/camp_bonus.h"
#include "client/screens/generals/codex.h"
#include "client/screens/generals/immortal_soul.h"
#include "client/screens/generals/teams.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterGeneralCollection() {
    const std::string here = "client/screens/generals/";
    Screens::Add<视图_武将图鉴>({.layout = here + "Codex.qml", .node = nodes::武将图鉴});
    Screens::Add<视图_武将队伍>({.layout = here + "Teams.qml", .node = nodes::武将队伍});
    Screens::Add<视图_武将_阵营加成>({.layout = here + "CampBonus.qml", .node = nodes::阵营加成});
    Screens::Add<视图_仙魂>({.layout = here + "ImmortalSoul.qml", .node = nodes::仙魂});
}

}  // namespace vesk
