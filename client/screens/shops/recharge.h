#pragma once

#include "client/items/rows/prop_row.h"
#include "client/net/game_manager.h"
#include "client/net/payment_orders.h"
#include "client/screens/shops/recharge_tabs.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"

namespace vesk {

/// The tabs of the recharge centre.
VESK_ENUM(PayPageTab, uint8_t, 超值礼包 = 0, 限时礼包 = 1, 累积充值 = 2, 超级月卡 = 3, 成长基金 = 4);

/// The recharge centre: the paid packs, the rewards of a running total, the month card and the growth funds. It also
/// starts every payment, wherever the order was placed, but only for an order that this client placed, once.
class 视图_充值 final : public BaseViewModel<视图_充值, FundTab<MonthCardTab<ScreenBase>>> {
public:
    /// A reward that a running total unlocks; the lottery's rewards are shown with it too.
    struct TotalPayItemViewModel : Bindable {
        uint8_t AwardId = 0;
        Property<std::string> AwardName{this, "AwardName"};
        Property<TotalPayItemStatus> Status{this, "Status"};
        /// What the row's button says, and whether it is the one to press.
        Property<std::string> Tag{this, "Tag"};
        Property<bool> Claimable{this, "Claimable"};
        Command ClickCommand{this, "ClickCommand"};
        ObservableList<PropItemViewModel> PropList{this, "PropList"};

        void Show(TotalPayItemStatus status);
    };

    Property<PayPageTab> PageTab{this, "PageTab"};
    /// The place of that tab among the tabs.
    Property<uint8_t> PageIndex{this, "PageIndex"};
    Property<bool> HasPendingItem{this, "HasPendingItem"};
    Property<bool> ShowB1{this, "ShowB1"};
    Property<bool> ShowB2{this, "ShowB2"};
    Property<bool> ShowB3{this, "ShowB3"};
    Property<bool> ShowB4{this, "ShowB4"};
    Property<bool> ShowB5{this, "ShowB5"};
    Property<bool> ShowB6{this, "ShowB6"};
    /// Purchases still open; the server may count past the limit, so these can fall below 0.
    Property<int32_t> PayC1Amount{this, "PayC1Amount"};
    Property<int32_t> PayC2Amount{this, "PayC2Amount"};
    Property<uint8_t> PayStep1{this, "PayStep1"};
    Property<uint8_t> PayStep2{this, "PayStep2"};
    Property<uint8_t> PayStep3{this, "PayStep3"};
    Property<uint8_t> PayStep4{this, "PayStep4"};
    Property<uint8_t> PayStep5{this, "PayStep5"};
    Property<uint8_t> PayStep6{this, "PayStep6"};
    /// What a pack's card says of it: the step that it has reached ("已升至第2档"), and the purchases left of C1 and C2
    /// ("还可购买 1 次"), which are offered while any are.
    Property<std::string> PayStep1Note{this, "PayStep1Note"}, PayStep2Note{this, "PayStep2Note"},
        PayStep3Note{this, "PayStep3Note"}, PayStep4Note{this, "PayStep4Note"}, PayStep5Note{this, "PayStep5Note"},
        PayStep6Note{this, "PayStep6Note"};
    Property<std::string> PayC1Note{this, "PayC1Note"}, PayC2Note{this, "PayC2Note"};
    Property<bool> ShowC1{this, "ShowC1"}, ShowC2{this, "ShowC2"};
    /// No pack of the first tab is offered any longer.
    Property<bool> AllPacksBought{this, "AllPacksBought"};
    Property<bool> ShowW1{this, "ShowW1"};
    Property<int32_t> W1RemainAmount{this, "W1RemainAmount"};
    /// In yuan.
    Property<int32_t> TotalPay{this, "TotalPay"};
    ObservableList<TotalPayItemViewModel> TotalPayItemList{this, "TotalPayItemList"};
    Property<int32_t> Crystal{this, "Crystal"};
    Property<int32_t> Gold{this, "Gold"};
    Property<std::string> ModelName{this, "ModelName"};

    Action ClickPageTab{this, "ClickPageTab", &视图_充值::OpenTab};
    Action 官方充值{this, "官方充值",
                    [](const std::string& sn) { PaymentOrders::Place(request::集市_商品下单{.Sn = sn, .Amount = 1}); }};
    Action 元宝记录{this, "元宝记录", [] { GraphNodeLoader::LoadNode(nodes::元宝变更记录); }};
    Action 充余额{this, "充余额", [](const std::string& url) { GameManager::打开淘宝(url); }};

    /// Appends a reward row, whose tap sends `claim` with its id; the lottery's rewards are built the same way.
    template <class Claim>
    static void AddAward(ObservableList<TotalPayItemViewModel>& list, const TotalPayAwardRow& award) {
        const auto row = list.Emplace();
        row->AwardId = award.AwardId;
        row->Show(award.Status);
        row->AwardName = award.AwardName;
        FillAward(*row, award);
        row->ClickCommand = [&row = *row] {
            LogDebug("点击领取:{0}", *row.AwardName);
            NetworkFactory::Send(Claim{.AwardId = row.AwardId});
        };
    }
    static void FillAward(TotalPayItemViewModel& row, const TotalPayAwardRow& award);

private:
    void OnStart() override;
    void OnShowStart() override;
    void OpenTab(const std::string& tab);
    void 集市_商品下单(const push::集市_商品下单& order);
    void 充值_基础数据(const push::充值_基础数据& push);
    /// What the packs' cards say, from the basic data.
    void ShowPacks();
    void 充值_发送累充列表(const push::充值_发送累充列表& push);
    void OnCurrencyUpdated(const push::CurrencyUpdated& push);

    PushHandler order_{this, &视图_充值::集市_商品下单};
    PushHandler basics_{this, &视图_充值::充值_基础数据};
    PushHandler awards_{this, &视图_充值::充值_发送累充列表};
    PushHandler currency_{this, &视图_充值::OnCurrencyUpdated};
    PushHandler open_{this, [](const push::打开充值&) { GraphNodeLoader::LoadNode(nodes::充值); }};
};

}  // namespace vesk
