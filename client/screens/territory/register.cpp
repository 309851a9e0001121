#include "client/screens/territory/register.h"

#include "client/screens/territory/land_home.h"
#include "client/screens/territory/strategic_map.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterTerritory() {
    // The home of the strategic map; its pop-ups are made with it and opened by their own pushes.
    Screens::Add<视图_攻城战_SLG>({.layout = "client/screens/territory/LandHome.qml", .node = nodes::SLG});
    // The older tile menu, which nothing opens now.
    Screens::Add<视图_SLG_战略地图>(
        {.layout = "client/screens/territory/StrategicMap.qml", .layer = ViewLayer::Dialog});
}

}  // namespace vesk
