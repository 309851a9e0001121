#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using DailyCheckin = Journey;
VESK_IN_BOTH_ORIENTATIONS(DailyCheckin);

TEST_P(DailyCheckin, SignsInMakesUpADayAndFindsTheRewardInTheBag) {
    EnterWorld();
    Tap("签到");
    See("本期已签到 7 天");
    Picture("daily_checkin");
    TapBeside("第9天", "签到");
    Tap("收下");
    See("本期已签到 8 天");
    Tap("补签");
    Tap("收下");
    See("本期已签到 9 天");
    Tap("close");

    Tap("背包");
    Tap("藏宝图");
    See("边角磨损的旧图");
}

}  // namespace
}  // namespace vesk::test
