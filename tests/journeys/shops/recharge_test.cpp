#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Recharge = Journey;
VESK_IN_BOTH_ORIENTATIONS(Recharge);

TEST_P(Recharge, OrdersAPackComesBackFromPaymentAndClaimsTheReward) {
    EnterWorld();
    Tap("充值");
    See("充值中心");
    See("首充礼包");
    Picture("recharge");

    Tap("￥6 购买");
    See("没有真的付款");
    Tap("收下");
    SeeNo("首充礼包");

    Tap("限时礼包");
    See("剩余 5 份");
    SeeNo("本机演示");
    Picture("recharge_limited");

    Tap("累积充值");
    // The pack of 6 yuan bought above makes up this total, and it reaches the first reward claimed
    // below.
    See("累计充值 6 元");
    SeeNo("本机演示");
    Picture("recharge_total");
    TapBeside("累计充值6元", "领取");
    Tap("收下");
    See("已领取");

    Tap("超级月卡");
    See("￥30 / 30天");
    Tap("开通月卡");
    See("有效期至");
    SeeNo("本机演示");
    Picture("recharge_month_card");
    Tap("领取今日奖励");
    Tap("收下");
    See("今日已领取");

    Tap("成长基金");
    TapBeside("小康基金", "存入");
    See("存入1000元宝购买「小康基金」吗？");
    Tap("确定");
    See("已存入");
    SeeNo("本机演示");
    Picture("recharge_fund");

    Tap("元宝记录");
    See("元宝变更记录");
    See("系统扣除");
    SeeNo("本机演示");
    Picture("ingot_log");
}

TEST_P(Recharge, APaymentOrderThatNoOneAskedForStartsNoPayment) {
    EnterWorld();
    // The orders carry different numbers, wx0 to wx30, so none is a repeat of another. The frames
    // give a payment time to start before its absence is checked.
    const auto flood = [&] {
        for (int i = 0; i < 31; ++i) sandbox.Push(SubEventCode::集市_商品下单, {{1, Format("wx{0}", i)}});
        Frames(10);
        SeeNo("没有真的付款");
    };
    flood();

    Tap("充值");
    Tap("￥6 购买");
    See("没有真的付款");
    Tap("收下");
    SeeNo("首充礼包");
    // Once more after a real purchase, which must not let later orders through.
    flood();
}

TEST_P(Recharge, BuysTheMonthCardAndTheFundsFromTheirOwnScreens) {
    EnterWorld();
    Tap("福利");
    Tap("超级月卡");
    See("未开通");
    Tap("开通月卡");
    See("有效期至");
    SeeNo("本机演示");
    Picture("month_card");
    Tap("close");

    Tap("福利");
    Tap("成长基金");
    TapBeside("小康基金", "存入");
    See("存入1000元宝购买「小康基金」吗？");
    Tap("确定");
    See("已存入");
    Tap("一键领取收益");
    Tap("收下");
    See("已获收益 40");
    Picture("growth_fund");
    Tap("close");

    Tap("福利");
    Tap("福利基金");
    Tap("购买基金");
    See("已购买");
    TapBeside("10级", "领取");
    See("已领取");
    Picture("welfare_fund");
}

}  // namespace
}  // namespace vesk::test
