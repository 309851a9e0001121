/*
 * Signs in for one day, makes up another and uses a material pack from the bag.
 */
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using DailyCheckin = Journey;
VESK_IN_BOTH_ORIENTATIONS(DailyCheckin);

TEST_P(DailyCheckin, SignsInMakesUpADayAndUsesTheRewardFromTheBag) {
    EnterWorld();
    Tap("签到");
    See("本期已签到 7 天");
    Picture("daily_checkin");
    TapBeside("第9天", "签到");
    Tap("收下");
    See("本期已签到 8 天");
    // A day made up counts like one signed in time: 8 becomes 9.
    Tap("补签");
    Tap("收下");
    See("本期已签到 9 天");
    Tap("close");

    Tap("背包");
    Tap("红色材料包");
    See("稀有的装备材料");
    Tap("使用");
    See("获得道具");
    See("×3");
}

}  // namespace
}  // namespace vesk::test
