/*
 * Drives the recharge centre: choosing a tab asks the server for that tab's data where it needs
 * any, and the pushes fill the properties that the cards show. The basic data are stored by
 * 充值_基础数据 first, and ShowPacks then derives notes and visibility from the stored values. Payment
 * runs apart from the tabs: an order's push must pass PaymentOrders before the payment bridge is
 * called.
 */
#include "client/screens/shops/recharge.h"

#include "client/net/game_manager.h"
#include "client/services/payment.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/notices/top_message.h"

namespace vesk {

void 视图_充值::OnStart() {
    ModelName = "赵云";
    PageTab.Bind(this, [this](PayPageTab tab) { PageIndex = ToNumber(tab); });
}

void 视图_充值::OnShowStart() {
    NetworkFactory::Send(request::集市_获取待交付物品{});
    NetworkFactory::Send(request::界面_打开充值界面{});
    PageTab = PayPageTab::超值礼包;
}

void 视图_充值::OpenTab(const std::string& tab) {
    // A name that is no tab falls back to the first, which sends nothing here, as OnShowStart has
    // already asked for the basic data.
    PageTab = ParseEnum<PayPageTab>(tab).value_or(PayPageTab::超值礼包);
    switch (*PageTab) {
        case PayPageTab::超值礼包:
            break;
        case PayPageTab::限时礼包:
            NetworkFactory::Send(request::界面_打开充值界面{});
            break;
        case PayPageTab::累积充值:
            NetworkFactory::Send(request::充值_获取累充列表{});
            break;
        case PayPageTab::超级月卡:
            NetworkFactory::Send(request::福利_月卡状态{});
            break;
        case PayPageTab::成长基金:
            NetworkFactory::Send(request::福利_成长基金_打开页面{});
            break;
    }
}

void 视图_充值::集市_商品下单(const push::集市_商品下单& order) {
    const std::optional<std::string> prepay_id = PaymentOrders::Answer(order.PrepayId);
    if (!prepay_id) return;
    // What goes wrong in the bridge is passed on: the dispatch logs it and ends this payment alone.
    if (!PaymentBridge::Get().alipay(*prepay_id)) TopMessageViewModel::Show("未安装支付宝");
}

void 视图_充值::充值_基础数据(const push::充值_基础数据& push) {
    // Goes through false so that a pending item is a change even when the last push told of one
    // too.
    HasPendingItem = false;
    HasPendingItem = push.HasPendingItem;
    Property<bool>* shown[] = {&ShowB1, &ShowB2, &ShowB3, &ShowB4, &ShowB5, &ShowB6};
    for (Property<bool>* show : shown) *show = false;
    LogDebug("_c2 is {0}", push.C2);
    // Widened before the subtraction, so that an extreme count cannot overflow, then clamped back.
    // A C2 of 5 leaves 3 - 5 = -2.
    PayC1Amount = ClampedInt32(1 - int64_t{push.C1});
    PayC2Amount = ClampedInt32(3 - int64_t{push.C2});
    PayStep1 = push.Step1;
    PayStep2 = push.Step2;
    PayStep3 = push.Step3;
    PayStep4 = push.Step4;
    PayStep5 = push.Step5;
    PayStep6 = push.Step6;
    ShowW1 = push.ShowW1;
    W1RemainAmount = push.W1RemainAmount;
    const int32_t counters[] = {push.B1, push.B2, push.B3, push.B4, push.B5, push.B6};
    for (size_t i = 0; i < std::size(counters); ++i) {
        // A counter of 0 offers its pack. The two arrays must keep the same order, as i pairs
        // them.
        if (counters[i] == 0) *shown[i] = true;
    }
    // Last, since it reads the amounts, steps and flags set above.
    ShowPacks();
}

void 视图_充值::ShowPacks() {
    Property<std::string>* step_notes[] = {&PayStep1Note, &PayStep2Note, &PayStep3Note,
                                           &PayStep4Note, &PayStep5Note, &PayStep6Note};
    const uint8_t steps[] = {PayStep1, PayStep2, PayStep3, PayStep4, PayStep5, PayStep6};
    for (size_t i = 0; i < std::size(steps); ++i) {
        *step_notes[i] = steps[i] > 0 ? Format("已升至第{0}档", steps[i]) : "";
    }
    ShowC1 = PayC1Amount > 0;
    ShowC2 = PayC2Amount > 0;
    // The stored amount may be below 0, as with -2, but the note then says 0.
    PayC1Note = Format("还可购买 {0} 次", std::max(0, *PayC1Amount));
    PayC2Note = Format("还可购买 {0} 次", std::max(0, *PayC2Amount));
    AllPacksBought = !ShowB1 && !ShowB2 && !ShowB3 && !ShowB4 && !ShowB5 && !ShowB6 && !ShowC1 && !ShowC2;
}

void 视图_充值::充值_发送累充列表(const push::充值_发送累充列表& push) {
    // Whole yuan only: the division drops the rest, so 1999 shows as 19.
    TotalPay = push.TotalPay / 100;
    TotalPayItemList.Rebuild([&] {
        for (const TotalPayAwardRow& award : push.Awards) AddAward<request::充值_领取累充奖励>(TotalPayItemList, award);
    });
}

void 视图_充值::FillAward(TotalPayItemViewModel& row, const TotalPayAwardRow& award) {
    row.PropList.Assign(PropRows(award.Props));
}

void 视图_充值::TotalPayItemViewModel::Show(TotalPayItemStatus status) {
    Status = status;
    Claimable = status == TotalPayItemStatus::可领取;
    Tag = status == TotalPayItemStatus::可领取 ? "领取" : status == TotalPayItemStatus::已领取 ? "已领取" : "未达到";
}

void 视图_充值::OnCurrencyUpdated(const push::CurrencyUpdated& push) {
    Crystal = push.Crystal;
    Gold = push.Gold;
}

}  // namespace vesk
