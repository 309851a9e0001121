#include "client/platform/stand_ins/bridges.h"
#include "client/platform/stand_ins/game_platform.h"
#include "client/services/platform_account.h"
#include "client/world/hud/dock.h"
#include "tests/support/journey/browser.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Community : Journey {
    void OpenCorner() {
        Tap("更多");
        Tap("社区动态");
        See("打开社区动态");
    }
};
VESK_IN_BOTH_ORIENTATIONS(Community);

TEST_P(Community, TheCornerOpensTheFeedTheReviewTheGroupAndTheSite) {
    EnterWorld();
    // Signed in with the platform too, as the server may ask in the world, the player's unread count is asked for
    // once a minute.
    dynamic_cast<CommunityFeedStandIn&>(CommunityFeed::Get()).Unread = 3;
    PlatformAccount::Get().StartLoginAsync();
    // One second more than the minute between two questions, so that at least one falls within it.
    Pass(61);
    Await("the badge", [] { return *视图_Dock::Instance->内嵌动态红点; });
    EXPECT_EQ(*视图_Dock::Instance->内嵌动态数量, "3");
    OpenCorner();
    See("3 条新动态");
    Picture("community_corner");

    Tap("打开社区动态");
    AwaitRequest(OperationEventCode::活动_Tap_打开动态);
    See("本机演示：这里没有平台社区可以打开");
    See("暂无新动态");
    // Opening the feed counts as having read it, so the dock's dot goes out too.
    EXPECT_FALSE(*视图_Dock::Instance->内嵌动态红点);

    Tap("为游戏打分");
    AwaitRequest(OperationEventCode::活动_Tap_游戏打分);
    See("本机演示：这里没有评价页面可以打开");

    Tap("加入玩家QQ群");
    AwaitRequest(OperationEventCode::申请加入QQ群);
    See("本机演示：这里没有QQ群可以加入");

    Tap("官方网站");
    See("本机演示：网页交给了系统浏览器");
    // Checked at both ends: the in-app browser was called with the address, and the system browser
    // received it.
    EXPECT_THAT(StandInFor<InAppBrowser>().Calls.back(), HasSubstr("/news"));
    ASSERT_FALSE(Browser::opened.empty());
    EXPECT_THAT(Browser::opened.back().toString().toStdString(), HasSubstr("/news"));
    Picture("community_stand_ins");
}

TEST_P(Community, TheChatAppsAnswersCountOnlyWhenTheySucceeded) {
    EnterWorld();
    Tap("分享");
    Tap("微信好友");
    See("本机演示：图片没有真的分享出去");

    // The chat app answers through the Android side, which the test plays.
    sandbox.ClearRequests();
    // Only 0 means success. After 2 and 300 the second that passes gives a wrong request time to
    // show up before its absence is checked.
    AndroidBridgeStandIn::Answer("WechatListener", "OnWxShareResponse", "2");
    AndroidBridgeStandIn::Answer("WechatListener", "OnWxShareResponse", "300");
    Pass(1);
    EXPECT_FALSE(sandbox.Received(OperationEventCode::福利_微信分享成功));
    AndroidBridgeStandIn::Answer("WechatListener", "OnWxShareResponse", "0");
    AwaitRequest(OperationEventCode::福利_微信分享成功);
    See("分享成功");
    Picture("wechat_share_result");

    // Forgets the earlier requests, so that whatever is found from here on comes from the payment
    // answers.
    sandbox.ClearRequests();
    AndroidBridgeStandIn::Answer("WechatListener", "OnWxPayResponse", "-1");
    Pass(1);
    EXPECT_FALSE(sandbox.Received(OperationEventCode::集市_获取待交付物品));
    AndroidBridgeStandIn::Answer("WechatListener", "OnWxPayResponse", "0");
    AwaitRequest(OperationEventCode::集市_获取待交付物品);
}

}  // namespace
}  // namespace vesk::test
