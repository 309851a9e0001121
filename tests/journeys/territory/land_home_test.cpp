#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using LandHome = Journey;
VESK_IN_BOTH_ORIENTATIONS(LandHome);

std::string RegionText(LandRegion region) {
    return "区域 " + region.ToString();
}

/// The top left cell of a region, for a finger to start a swipe on.
std::string FirstCell(LandRegion region) {
    return LandVector::GetLvName(LandVector::ColumnInRegion * (region.RegionX - 1),
                                 LandVector::RowInRegion * region.RegionY - 1);
}

void OpenLand(Journey& journey) {
    journey.Tap("征战");
    journey.Tap("开疆拓土");
}

TEST_P(LandHome, OpensTheCastleWalksTheRegionsAndWatchesAMarch) {
    EnterWorld();
    OpenLand(*this);
    AwaitRequest(OperationEventCode::SLG_城内信息);
    See("农田");
    See("12000");  // the grain of the stock, pushed after the castle
    Picture("land_castle");

    Tap("城外");
    const LandRegion home = AwaitRequest(OperationEventCode::SLG_城外信息).Get<LandRegion>(1).value_or(LandRegion{});
    See("我的城堡");
    See(RegionText(home));
    Picture("land_region");

    const LandRegion east{static_cast<uint8_t>(home.RegionX + 1), home.RegionY};
    Drag(FirstCell(home), {-240, 0});  // the finger goes west: the land to the east comes in
    Release();
    See(RegionText(east));
    const LandRegion north_east{east.RegionX, static_cast<uint8_t>(east.RegionY + 1)};
    Drag(FirstCell(east), {0, -240});  // the finger goes down: the land to the north comes in
    Release();
    See(RegionText(north_east));
    Tap("南");
    See(RegionText(east));
    Tap("西");
    See(RegionText(home));
    See("我的城堡");

    // A march out from the castle: its time runs down without a word from the server.
    const int32_t seconds =
        sandbox.Call("land-march", {{1, uint8_t{0}}, {2, int16_t{58}}, {3, int16_t{9}}}).Get<int32_t>(1).value_or(0);
    ASSERT_GE(seconds, 10);
    See("采集 途中");
    See(Format("00:00:{0:D2}", seconds - 3));
    Picture("land_march");
}

TEST_P(LandHome, TheKingGivesAPostToACandidate) {
    EnterWorld();
    sandbox.Call("crown");
    OpenLand(*this);
    Tap("王城");
    See("丞相");
    Picture("land_court");
    TapBeside("御史", "任命");
    AwaitRequest(OperationEventCode::攻城战_分配官职_人员列表);
    See("任命为 御史");
    Tap("全服前50");
    Tap("一剑霜寒");
    Tap("确认任命");
    See("一剑霜寒已被任命为御史");
    Picture("land_candidates");
    Tap("王城");
    See("御史　一剑霜寒");
}

}  // namespace
}  // namespace vesk::test
