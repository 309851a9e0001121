#include "client/battle/flow/battle_manager.h"
#include "engine/core/clock.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Victory = Journey;
VESK_IN_BOTH_ORIENTATIONS(Victory);

// A won battle ends on its spoils, told in the middle of the window until the player takes them.
TEST_P(Victory, TheSpoilsWaitInTheMiddleOfTheWindow) {
    EnterWorld();
    AwaitRequest(OperationEventCode::地图加载完成);
    sandbox.Call("talk", {{1, std::string("秦教头")}});
    Tap("与禁军切磋");
    See("请为人物下令");
    Tap("自动");
    See("战斗胜利");
    See("经验 +");
    See("银币 +");
    EXPECT_FALSE(BattleState::IsBattleActive);
    Picture("victory");

    // Its title stands about the window's centre, clear of the currency bar and of the dock.
    const QRectF title = PlacesOf("战斗胜利").at(0);
    const QSizeF size = GetParam() == Orientation::Landscape ? QSizeF(1280, 720) : QSizeF(720, 1280);
    EXPECT_NEAR(title.center().x(), size.width() / 2, size.width() / 8);
    EXPECT_GT(title.top(), size.height() / 5);
    EXPECT_LT(title.bottom(), size.height() * 4 / 5);

    Tap("收下");
    SeeNo("战斗胜利");
    See("背包");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace vesk::test
