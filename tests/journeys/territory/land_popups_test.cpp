#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

// The strategic map's pop-ups, over the map that the dock opens.
struct LandPopups : Journey {
    void OpenMap() {
        EnterWorld();
        Tap("征战");
        Tap("开疆拓土");
        See("城内");
    }
    /// Moves the grid to a cell through the coordinate search.
    void GoTo(int16_t x, int16_t y) {
        Tap("城外");
        Tap("搜索坐标");
        Type("X", std::to_string(x));
        Type("Y", std::to_string(y));
        Tap("前往");
        EXPECT_EQ(AwaitRequest(OperationEventCode{4022}).Get<LandVector>(1), LandVector(x, y));
    }
};
VESK_IN_BOTH_ORIENTATIONS(LandPopups);

TEST_P(LandPopups, OpensABuildingAndUpgradesIt) {
    OpenMap();
    Tap("伐木场");
    AwaitRequest(OperationEventCode{4010});
    See("空闲中");
    Picture("land_building_detail");
    Tap("升级");
    AwaitRequest(OperationEventCode{4011});
    See("升级需求");
    See("9000/400");  // the castle's wood against the next level's
    Picture("land_building_upgrade");
    Tap("升级");
    EXPECT_EQ(AwaitRequest(OperationEventCode{4012}).Get<uint8_t>(1), 3);
    SeeNo("升级需求");

    Tap("伐木场");
    See("升级中");
}

// The castle needs a farm besides four resources: the list scrolls above the buttons rather than under them.
TEST_P(LandPopups, TheCastlesNeedsStayAboveItsButtons) {
    OpenMap();
    Tap("城堡");
    AwaitRequest(OperationEventCode{4010});
    Tap("升级");
    AwaitRequest(OperationEventCode{4011});
    See("Lv.1/Lv.2");  // the farm that the castle's next level needs
    Picture("land_castle_upgrade");
}

TEST_P(LandPopups, SearchesByCoordinatesAndByResource) {
    OpenMap();
    GoTo(52, 13);
    Picture("land_search_coordinates");
    See("X:52,Y:13");  // the grid shows the region of the cell, and the dialog stays for another search
    See("搜索坐标");
    Tap("close");

    Tap("搜索资源");
    Tap("木材");
    Picture("land_search_resource");
    Tap("搜索");
    EXPECT_EQ(AwaitRequest(OperationEventCode{4024}).Get<uint8_t>(1), 3);
    // The region that the answer shows closes the dialog.
    SeeNo("空地");
}

TEST_P(LandPopups, SendsAGatheringMarchSpeedsItUpAndReadsItsReportAndReplay) {
    OpenMap();
    const ParameterTable near = sandbox.Call("land-near");
    const int16_t x = near.Get<int16_t>(1).value_or(0), y = near.Get<int16_t>(2).value_or(0);
    GoTo(x, y);
    Tap("close");
    Tap(LandVector(x, y).ToString());
    AwaitRequest(OperationEventCode{4007});
    See("剩余资源");
    Picture("land_tile_detail");
    Tap("采集");
    AwaitRequest(OperationEventCode{4003});

    See("出征设置");
    Tap("赵云");
    Tap("关羽");
    Drag("出征兵力", {-120, 0});
    Release();
    Picture("land_march_setup");
    Tap("出征");
    const ParameterTable march = AwaitRequest(OperationEventCode{4023});
    EXPECT_EQ(march.Get<uint8_t>(2), 0);
    const auto soldiers = march.Get<int32_t>(4).value_or(0);
    EXPECT_GT(soldiers, 0);
    EXPECT_LT(soldiers, 2000);
    SeeNo("出征设置");

    Tap("采集 途中");
    AwaitRequest(OperationEventCode{4009});
    See("采集途中");
    See("赵云");
    Picture("land_march_detail");
    Tap("加速");
    AwaitRequest(OperationEventCode{4019});
    See("队列加速");
    Picture("land_march_speed_up");
    Tap("元宝加速");
    AwaitRequest(OperationEventCode{4020});
    // The server names its price before it takes it.
    See("花费1元宝让队伍立即抵达吗？");
    Tap("确定");
    Tap("close");
    See("采集 进行中");

    // The march gathers and comes home; then an attack, whose battle the report can replay.
    sandbox.Call("land-finish");
    const ParameterTable other = sandbox.Call("land-near");
    sandbox.Call("land-march",
                 {{1, uint8_t{2}}, {2, other.Get<int16_t>(1).value_or(0)}, {3, other.Get<int16_t>(2).value_or(0)}});
    sandbox.Call("land-finish");

    Tap("战报");
    See("进攻胜利");
    Tap("采集");
    See("采集完成");
    Picture("land_report_list");
    Tap("采集完成");
    AwaitRequest(OperationEventCode{4026});
    See("进攻方");
    SeeNo("观看战斗录像");
    // The detail's tabs lead back to the list, on the tab chosen.
    Tap("战斗");
    SeeNo("进攻方");
    Tap("进攻胜利");
    See("观看战斗录像");
    Picture("land_report_detail");
    Tap("观看战斗录像");
    AwaitRequest(OperationEventCode{5001});
    See("退出录像");
    Tap("退出录像");
    See("查看战报");  // the replay ends on the map, on the page that it left
}

}  // namespace
}  // namespace vesk::test
