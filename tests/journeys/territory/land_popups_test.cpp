#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

// The strategic map's pop-ups, each opened here by what the sandbox pushes when the map is tapped.
struct LandPopups : Journey {
    void Open(const std::string& name) { sandbox.Push(SubEventCode{220}, {{1, std::string("用户界面")}, {2, name}}); }
};
VESK_IN_BOTH_ORIENTATIONS(LandPopups);

TEST_P(LandPopups, OpensABuildingAndUpgradesIt) {
    EnterWorld();
    sandbox.Call("land-building", {{1, uint8_t{3}}});
    See("伐木场");
    See("空闲中");
    Picture("land_building_detail");
    Tap("升级");
    AwaitRequest(OperationEventCode{4011});
    See("升级需求");
    See("城堡");
    Picture("land_building_upgrade");
    Tap("升级");
    EXPECT_EQ(AwaitRequest(OperationEventCode{4012}).Get<uint8_t>(1), 3);
    SeeNo("升级需求");

    sandbox.Call("land-building", {{1, uint8_t{3}}});
    See("升级中");
}

TEST_P(LandPopups, SearchesByCoordinatesAndByResource) {
    EnterWorld();
    Open("SLG_搜索坐标");
    See("搜索坐标");
    Type("X", "52");
    Type("Y", "13");
    Picture("land_search_coordinates");
    Tap("前往");
    const ParameterTable cell = AwaitRequest(OperationEventCode{4022});
    EXPECT_EQ(cell.Get<LandVector>(1), LandVector(52, 13));
    See("搜索坐标");  // it stays for another search
    Tap("close");

    Open("SLG_搜索资源");
    Tap("木材");
    Picture("land_search_resource");
    Tap("搜索");
    EXPECT_EQ(AwaitRequest(OperationEventCode{4024}).Get<uint8_t>(1), 3);
    // The region that the answer shows closes the dialog.
    SeeNo("搜索资源");
}

TEST_P(LandPopups, SendsAGatheringMarchSpeedsItUpAndReadsItsReportAndReplay) {
    EnterWorld();
    sandbox.Call("land-near");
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

    sandbox.Call("land-march-detail");
    See("采集途中");
    See("赵云");
    Picture("land_march_detail");
    Tap("加速");
    AwaitRequest(OperationEventCode{4019});
    See("队列加速");
    Picture("land_march_speed_up");
    Tap("元宝加速");
    AwaitRequest(OperationEventCode{4020});
    Tap("close");

    // The march gathers and comes home; then an attack, whose battle the report can replay.
    sandbox.Call("land-finish");
    const ParameterTable near = sandbox.Call("land-near");
    sandbox.Call("land-march",
                 {{1, uint8_t{2}}, {2, near.Get<int16_t>(1).value_or(0)}, {3, near.Get<int16_t>(2).value_or(0)}});
    sandbox.Call("land-finish");
    Tap("close");

    Open("SLG_战报列表");
    See("进攻胜利");
    Tap("采集");
    See("采集完成");
    Picture("land_report_list");
    Tap("采集完成");
    AwaitRequest(OperationEventCode{4026});
    See("进攻方");
    SeeNo("观看战斗录像");
    Tap("close");

    Open("SLG_战报列表");
    Tap("战斗");
    Tap("进攻胜利");
    See("观看战斗录像");
    Picture("land_report_detail");
    Tap("观看战斗录像");
    AwaitRequest(OperationEventCode{5001});
    See("退出录像");
}

}  // namespace
}  // namespace vesk::test
