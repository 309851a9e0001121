/*
 * Registers the territory screens with their layouts and settles how each is reached: through a
 * navigation node, as a plain dialog, or as a dialog that is present for the whole world stage.
 * Pop-ups of the map go through one helper, which also gathers their view ids. Those ids end up in
 * the hide list of the SLG graph's default node, so the gathering has to be finished before the
 * list is extended.
 */
#include "client/screens/territory/register.h"

#include "client/screens/territory/building_detail.h"
#include "client/screens/territory/imperial_palace.h"
#include "client/screens/territory/imperial_war.h"
#include "client/screens/territory/land_home.h"
#include "client/screens/territory/march_detail.h"
#include "client/screens/territory/march_setup.h"
#include "client/screens/territory/report_screens.h"
#include "client/screens/territory/search_screens.h"
#include "client/screens/territory/siege_alert.h"
#include "client/screens/territory/siege_city.h"
#include "client/screens/territory/siege_home.h"
#include "client/screens/territory/strategic_map.h"
#include "client/screens/territory/tile_detail.h"
#include "client/ui/framework/screens.h"

namespace vesk {
namespace {

/// The map's pop-ups are opened by their pushes, so they listen, hidden, from the world's start; closing the map's
/// graph hides them all.
template <class Screen>
void AddPopup(const char* layout, std::vector<ViewId>& hidden_by_default) {
    Screens::Add<Screen>({.layout = layout, .layer = ViewLayer::Dialog, .with = {Stage::World}});
    // The screen is registered first and its view then looked up by type, so keep this after Add.
    hidden_by_default.push_back(Screens::ViewOf(typeid(Screen)));
}

}  // namespace

void RegisterTerritory() {
    Screens::Add<视图_攻城战_SLG>({.layout = "client/screens/territory/LandHome.qml", .node = nodes::SLG});
    // The older tile menu, which nothing opens now.
    Screens::Add<视图_SLG_战略地图>(
        {.layout = "client/screens/territory/StrategicMap.qml", .layer = ViewLayer::Dialog});

    Screens::Add<视图_攻城战_首页>({.layout = "client/screens/territory/SiegeHome.qml", .node = nodes::城池战});
    Screens::Add<视图_攻城战_城池详情>({.layout = "client/screens/territory/SiegeCity.qml", .node = nodes::城池详情});
    // The alert comes by its push anywhere in the world; the notice only when the server opens it by name.
    Screens::Add<视图_攻城战_被攻击提醒>(
        {.layout = "client/screens/territory/SiegeAlert.qml", .layer = ViewLayer::Dialog, .with = {Stage::World}});
    Screens::Add<视图_攻城战_进攻据点>(
        {.layout = "client/screens/territory/SiegeNotice.qml", .layer = ViewLayer::Dialog});

    // Only screens added through AddPopup land here. A new map pop-up registered with Screens::Add
    // alone would not be hidden along with the others.
    std::vector<ViewId> popups;
    AddPopup<视图_SLG_地块详情>("client/screens/territory/TileDetail.qml", popups);
    // This one shows itself once its setup push has filled it, so its handler has to exist before
    // the push arrives.
    AddPopup<视图_SLG_出征设置>("client/screens/territory/MarchSetup.qml", popups);
    AddPopup<视图_SLG_队列详情>("client/screens/territory/MarchDetail.qml", popups);
    AddPopup<视图_SLG_队列加速>("client/screens/territory/MarchSpeedUp.qml", popups);
    AddPopup<视图_SLG_建筑物详情>("client/screens/territory/BuildingDetail.qml", popups);
    AddPopup<视图_SLG_建筑物升级>("client/screens/territory/BuildingUpgrade.qml", popups);
    // The report detail turns back to this list through its Instance, and merely hides itself if
    // there is none. Both therefore need to be present in the same stage.
    AddPopup<视图_SLG_战报列表>("client/screens/territory/ReportList.qml", popups);
    AddPopup<视图_SLG_战报详情>("client/screens/territory/ReportDetail.qml", popups);
    AddPopup<视图_SLG_搜索坐标>("client/screens/territory/SearchCoordinates.qml", popups);
    AddPopup<视图_SLG_搜索资源>("client/screens/territory/SearchResource.qml", popups);
    // Reached through a node of its own, so it is not gathered with the pop-ups.
    Screens::Add<视图_皇城争夺战>({.layout = "client/screens/territory/ImperialWar.qml", .node = nodes::皇城争夺战});
    // Opened by the server only.
    Screens::Add<视图_皇宫挑战输入框>(
        {.layout = "client/screens/territory/PalaceChallenge.qml", .layer = ViewLayer::Dialog});

    // Taken by reference, since extending a copy would leave the node unchanged. The ids are
    // appended, so whatever the node already hides stays in the list.
    auto& closed = Screens::Node(std::string(nodes::SLG.graph), std::string(UiGraph::kDefaultNode)).hide;
    closed.insert(closed.end(), popups.begin(), popups.end());
}

}  // namespace vesk
