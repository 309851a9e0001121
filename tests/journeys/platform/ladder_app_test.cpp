#include <fstream>

#include "client/platform/ladder_app/tt_game_manager.h"
#include "client/platform/ladder_app/tt_tap_manager.h"
#include "client/platform/stand_ins/ladder_cloud.h"
#include "engine/platform/platform.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using testing::Contains;

struct LadderApp : Journey {
    /// From the home screen into the mode, signed in with the platform's next demo account.
    void EnterLadder() {
        SignIn();
        Tap("天梯");
        See("zozur 手机天梯");
    }

    /// One advert from the request to the points, through the stand-in's page.
    void WatchAdvert() {
        Tap("看广告 得战力");
        See("广告加载中");
        See("看完广告");
        Pass(4);
        Tap("看完广告");
        See("恭喜");
    }

    LadderCloudStandIn& Cloud() { return dynamic_cast<LadderCloudStandIn&>(LadderCloud::Get()); }
};
VESK_IN_BOTH_ORIENTATIONS(LadderApp);

TEST_P(LadderApp, APlayerEarnsPointsClimbsAndBoasts) {
    EnterLadder();
    See("登录后查看你附近的对手");
    Picture("ladder_signed_out");

    Tap("登录");
    See("玩法介绍");
    Picture("ladder_guide");
    Tap("知道了");
    See("赵子龙");
    EXPECT_EQ(*TTGameManager::MyRank, 0);  // not on the board before the first points

    WatchAdvert();
    Picture("ladder_points");
    Tap("收下");
    EXPECT_EQ(*TTGameManager::MyScore, 100);
    EXPECT_THAT(Cloud().Reached(), Contains("ach001"));
    const int64_t first_rank = *TTGameManager::MyRank;

    // The next advert waits out the gap after the last one, with the page counting down meanwhile.
    Tap("看广告 得战力");
    See("广告加载中");
    Pass(2);
    SeeNo("看完广告");
    Picture("ladder_loading");
    Pass(8);
    See("看完广告");
    Pass(4);
    Tap("看完广告");
    See("恭喜");
    Tap("收下");
    WatchAdvert();
    Tap("收下");
    EXPECT_EQ(*TTGameManager::MyScore, 100 + 120 + 140);
    EXPECT_LT(*TTGameManager::MyRank, first_rank);

    Tap("晒战绩");
    See("本机演示：动态没有真的发布出去");
    const std::filesystem::path picture = Platform::Get().data_directory / "velnshare.jpg";
    ASSERT_TRUE(std::filesystem::exists(picture));
    std::ifstream file(picture, std::ios::binary);
    char magic[3] = {};
    file.read(magic, 3);
    EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF");
    Picture("ladder_boast");

    // Its notes open beside the controls, which stay where they were.
    Tap("评价");
    See("给个好评");
    Picture("ladder_comment");
    Tap("下次吧");
    SeeNo("给个好评");

    Tap("退出登录");
    SeeNo("退出登录");
    Tap("登录");
    Tap("知道了");
    ScrollTo("赵子龙");
    See("赵子龙");
    EXPECT_EQ(TTTapManager::User->username, "zozur_friend");
    Picture("ladder_other_account");
}

TEST_P(LadderApp, ItsCloseButtonAndEscapeLeadBackToTheHomeScreen) {
    EnterLadder();
    Press(Key::Escape);
    SeeNo("zozur 手机天梯");
    ReachHome();  // the home screen, as a player who signed in meets it
    Picture("ladder_left");

    Tap("天梯");
    See("zozur 手机天梯");
    Tap("close");
    SeeNo("zozur 手机天梯");
    ReachHome();
    Tap("天梯");
    See("zozur 手机天梯");
}

}  // namespace
}  // namespace vesk::test
