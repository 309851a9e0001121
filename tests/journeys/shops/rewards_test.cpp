/*
 * Walks through the welfare, activity and privilege screens, claiming gifts, redeeming codes,
 * drawing prizes and watching adverts. Each test enters the world by itself. A prize appears in a
 * window that is put away with 收下, after which the screen beneath shows the new state. Where a
 * scene needs it, the sandbox lowers the stamina or skips time.
 */
#include "client/startup/system/share.h"
#include "foundation/files/files.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Rewards = Journey;
VESK_IN_BOTH_ORIENTATIONS(Rewards);

TEST_P(Rewards, ClaimsALevelGiftAndAnOnlineReward) {
    EnterWorld();
    Tap("福利");
    Tap("等级礼包");
    See("二十级礼包");
    Picture("level_gifts");
    TapBeside("二十级礼包", "领取");
    See("获得道具");
    Tap("收下");
    // The prize window has to be gone first, so that the tap on close meets the gift screen.
    SeeNo("获得道具");
    Tap("close");

    Tap("福利");
    Tap("在线领奖");
    See("在线 5 分钟");
    Picture("online_rewards");
    TapBeside("黄芪×5", "领取");
    See("获得道具");
    Tap("收下");
    Tap("close");
}

TEST_P(Rewards, RedeemsAGiftCodeAndSeesTheOthersRefused) {
    EnterWorld();
    Tap("福利");
    Tap("礼包码");
    // The two refused codes come first: the field must still accept a valid one after them.
    Type("兑换码", "OLDCODE1");
    Tap("兑换");
    See("该礼包码已被使用");
    Type("兑换码", "NOSUCH");
    Tap("兑换");
    See("礼包码不存在");
    Type("兑换码", "VESK2026");
    Picture("gift_code");
    Tap("兑换");
    See("兑换成功");
}

TEST_P(Rewards, LooksAtTheNextOfficialPositionAndTheChequePack) {
    EnterWorld();
    Tap("福利");
    Tap("官职");
    See("县令");
    See("180/300");
    Tap("查看下一级");
    See("太守");
    See("180/1000");
    Picture("official_rank");
    Tap("close");

    Tap("福利");
    Tap("支票礼包");
    See("充值 50 元（已 123 元）");
    Picture("cheque_pack");
}

TEST_P(Rewards, DrawsOnceAndTenTimesAndClaimsARewardOfDrawsMade) {
    EnterWorld();
    Tap("福利");
    Tap("福利抽奖");
    See("超级藏宝图");
    See("洛水惊鸿 抽中了 招募令");
    Picture("lottery");
    Tap("免费抽一次");
    See("获得道具");
    See("火凤羽");
    Picture("lottery_prize");
    Tap("收下");
    // The prize just drawn has joined the list of winners.
    See("云中客 抽中了 火凤羽");

    Tap("抽十次");
    See("获得道具");
    See("万年雪莲");
    See("超级藏宝图");
    Tap("收下");
    // The free draw and the ten after it: 1 + 10.
    See("今日已抽 11 次");

    Tap("累计奖励");
    See("累计抽奖 23 次");
    Picture("lottery_rewards");
    TapBeside("累计抽奖10次", "领取");
    See("获得道具");
    Tap("收下");
    See("已领取");
}

TEST_P(Rewards, JoinsAnActivityAndClaimsARewardOfTheScore) {
    EnterWorld();
    Tap("活动");
    See("行侠仗义");
    See("活跃度 75");
    Picture("activities");
    TapBeside("行侠仗义", "参加");
    See("今日已参加");
    See("活跃度 95");
    // Joining brought 20 points, from 75 to 95, which passes the 90 that this reward asks for.
    Tap("90活跃");
    See("获得道具");
    Picture("activity_reward");
    Tap("收下");
    See("已领取");

    TapBeside("神农百草园", "详情");
    See("各类药材");
    Picture("activity_detail");
}

TEST_P(Rewards, ATiredPlayerIsRefusedAnActivityAndOfferedTheShareScreen) {
    EnterWorld();
    // 2 is less than the 5 that the activity costs, so joining must be refused.
    sandbox.Call("stamina", {{1, int32_t{2}}}, Sandbox::kDemoCharacter);
    Tap("活动");
    See("全天 体力5");
    TapBeside("行侠仗义", "参加");
    See("体力不足，体力随时间慢慢恢复，也可以饮用体力药水补充");
    // Waits for the QR image as well as the screen, or the picture below could be taken without
    // it.
    Await("the share screen", [] { return 视图_分享界面::Instance && !视图_分享界面::Instance->QrImage->empty(); });
    SeeNo("今日已参加");
    Picture("share_when_tired");
}

TEST_P(Rewards, WatchesAnAdvertThroughTheStandInAndReceivesThePrivilege) {
    EnterWorld();
    Tap("特权");
    See("歇脚喝茶");
    Picture("advert_privileges");
    TapBeside("歇脚喝茶", "看广告");
    See("广告演示");
    See("广告已播放完毕");
    Picture("advert_page");
    Tap("看完广告");
    See("获得特权：歇脚喝茶");
    See("今日观看 1 次");
    TapBeside("歇脚喝茶", "领取");
    See("获得道具");
    See("体力药水");
    Tap("收下");

    // An advert closed before its end earns nothing.
    TapBeside("意外之财", "看广告");
    See("广告演示");
    Tap("关闭广告");
    sandbox.SkipTime(std::chrono::seconds(6));
    See("广告没有看完，没有获得特权");
    // Still 1, from the advert watched to its end: the one broken off is not counted.
    See("今日观看 1 次");
}

TEST_P(Rewards, SharesTheReferralPageAsAPictureAndLooksAtTheSuperRecruit) {
    EnterWorld();
    Tap("福利");
    Tap("推广礼包");
    Tap("刷新");
    See("已看广告 12 次");
    See("第 1/1 页");
    Picture("referral");
    Tap("分享");
    const std::filesystem::path picture = directory.Path() / "share.jpg";
    // The file need not be there as soon as the tap returns, so it is awaited before it is read.
    Await("the picture", [&] { return exists(picture); });
    // FF D8 opens a JPEG file. If reading fails, the empty string fails the check as well.
    EXPECT_TRUE(ReadFile(picture).value_or("").starts_with("\xFF\xD8"));
    See("没有可分享的应用");
    Tap("领取元宝");
    See("获得道具");
    Tap("收下");
    See("已领取 95 元宝");
    Tap("close");

    Tap("福利");
    Tap("超级招募");
    See("刘备");
    Picture("super_recruit");
}

}  // namespace
}  // namespace vesk::test
