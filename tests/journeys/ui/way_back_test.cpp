// Escape: it closes what is in front, then leaves each screen for the one that it was opened from, and then it does
// nothing in the world.

#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct WayBack : Journey {
    /// The world with nothing over it, which a further Escape leaves so.
    void SeeTheWorldAlone() {
        SeeNo("我要变强");
        See("背包");
        Press(Key::Escape);
        Frames(5);
        See("背包");
        SeeNo("我要变强");
        SeeNo("1286 人点赞");
    }
};
VESK_IN_BOTH_ORIENTATIONS(WayBack);

TEST_P(WayBack, RetracesTheScreensThatLedHereAndThenLeavesTheWorldAlone) {
    EnterWorld();
    Tap("变强");
    TapBeside("研读攻略", "前往");
    See("帮助中心");
    Press(Key::Escape);
    See("我要变强");
    SeeNo("帮助中心");
    Picture("way_back_stronger");
    Press(Key::Escape);
    SeeTheWorldAlone();

    Tap("更多");
    Tap("社区活动");
    See("1286 人点赞");
    Press(Key::Escape);
    SeeNo("1286 人点赞");
    See("社区活动");
    Picture("way_back_drawer");
    Press(Key::Escape);
    SeeNo("社区活动");
    SeeTheWorldAlone();
}

TEST_P(WayBack, LeadsFromRecruitmentBackToTheGenerals) {
    EnterWorld();
    Tap("武将");
    See("出战中");
    Tap("招募");
    See("张榜求贤");
    Press(Key::Escape);
    SeeNo("张榜求贤");
    See("出战中");
    Press(Key::Escape);
    SeeNo("出战中");
    SeeTheWorldAlone();
}

TEST_P(WayBack, LeavesABattleThatIsWatched) {
    EnterWorld();
    AwaitRequest(OperationEventCode::地图加载完成);
    sandbox.Call("talk", {{1, "秦教头"}});
    Tap("观战：三英战吕布");
    See("退出观战");
    Press(Key::Escape);
    AwaitRequest(OperationEventCode::战斗_退出观战);
    SeeNo("退出观战");
    SeeTheWorldAlone();
}

}  // namespace
}  // namespace vesk::test
