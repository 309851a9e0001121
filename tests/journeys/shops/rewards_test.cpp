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

}  // namespace
}  // namespace vesk::test
