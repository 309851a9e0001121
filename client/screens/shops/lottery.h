#pragma once

#include <deque>

#include "client/screens/shops/recharge.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/generals.h"
#include "shared/protocol/messages/lottery.h"

namespace vesk {

/// The welfare lottery: a ring of prizes, draws of one or ten, and a highlight that runs round the ring until it stops
/// on the prize that the server drew. It also lists the rewards of the draws made, as the recharge centre does.
class 视图_福利抽奖 final : public BaseViewModel<视图_福利抽奖> {
public:
    /// A cell of the ring.
    struct LotteryItemViewModel : Bindable {
        LotteryItemViewModel(int32_t id, MetaRow<PropObject> meta, bool odd, float angle);

        int32_t Id = 0;
        MetaRow<PropObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Property<bool> IsOdd{this, "IsOdd"};
        Property<float> RotationZ{this, "RotationZ"};
        Property<std::string> Desc{this, "Desc"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    /// A general that the last draw won.
    struct AnimalItemViewModel : Bindable {
        explicit AnimalItemViewModel(int32_t id);

        int32_t Id = 0;
        MetaRow<AnimalObject> Meta;
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> Name{this, "Name"};
    };
    /// A line of the log of wins.
    struct LotteryLogViewModel : Bindable {
        int32_t Index = 0;
        Property<std::string> Log{this, "Log"};
    };
    /// A prize to exchange. The server offers none yet.
    struct ExchangeItemViewModel : Bindable {
        ExchangeItemViewModel(int32_t id, MetaRow<PropObject> meta);

        int32_t Id = 0;
        MetaRow<PropObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Desc{this, "Desc"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<int32_t> ExchangePrice{this, "ExchangePrice"};
        Property<int32_t> ExchangeAmount{this, "ExchangeAmount"};
        Property<int32_t> ExchangeTotalAmount{this, "ExchangeTotalAmount"};
        Property<int32_t> PropAmount{this, "PropAmount"};
        Command ClickCommand{this, "ClickCommand"};
        Command ExchangeCommand{this, "ExchangeCommand"};
    };
    struct AnimalPropItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"};
        Property<int32_t> Amount{this, "Amount"};
        Property<std::string> Sprite{this, "Sprite"};
    };
    using TotalPayItemViewModel = 视图_充值::TotalPayItemViewModel;

    ObservableList<LotteryItemViewModel> LotteryItemList{this, "LotteryItemList"};
    ObservableList<AnimalItemViewModel> AnimalItemList{this, "AnimalItemList"};
    ObservableList<LotteryLogViewModel> LogList{this, "LogList"};
    ObservableList<TotalPayItemViewModel> TotalPayItemList{this, "TotalPayItemList"};
    ObservableList<ExchangeItemViewModel> ExchangeItemList{this, "ExchangeItemList"};
    ObservableList<AnimalPropItemViewModel> PropListViewModel{this, "PropListViewModel"};
    Property<int32_t> Price{this, "Price"};
    Property<int32_t> TodayAmount{this, "TodayAmount"};
    Property<bool> HasPendingItem{this, "HasPendingItem"};
    Property<bool> Free{this, "Free"};
    Property<int32_t> TotalBonus{this, "TotalBonus"};
    /// Draws made towards the rewards below.
    Property<int32_t> TotalPay{this, "TotalPay"};
    Property<bool> AutoBuy{this, "AutoBuy"};
    Property<int32_t> Score{this, "Score"}, LotteryTokenAmount{this, "LotteryTokenAmount"};
    Property<bool> IsShowing{this, "IsShowing"};
    Property<std::string> AnimalName{this, "AnimalName"}, AnimalDesc{this, "AnimalDesc"}, ModelName{this, "ModelName"};
    /// What the single draw's button says of its price.
    Property<std::string> PriceText{this, "PriceText"};
    Command AutoBuyCommand{this, "AutoBuyCommand"};
    Command BuySingleCommand{this, "BuySingleCommand"};
    Command BuyTenCommand{this, "BuyTenCommand"};
    Action 查看累充{this, "查看累充", [] { NetworkFactory::Send(request::抽奖_获取累充列表{}); }};

    /// Appends a cell for a prize whose item the table knows.
    void AddLotteryItem(int32_t id, int16_t prop_id, bool odd, float angle);
    /// Offers a prize to exchange.
    void AddExchangeItem(int32_t id, MetaRow<PropObject> meta);

    // The turning ring.
    int16_t nextOne = 0;
    int32_t totalCount = 0;
    bool lotterying = false;

private:
    void OnStart() override;
    void OnShowStart() override {
        NetworkFactory::Send(request::福利_抽奖_奖品列表{});
        NetworkFactory::Send(request::福利_抽奖_中奖记录{});
    }
    void OnDisabled() override;

    void 福利_抽奖_奖品列表(const push::福利_抽奖_奖品列表& push);
    void 抽奖结果(const LotteryResult& result);
    void On福利_奖池刷新(const push::福利_奖池刷新& push) { TotalBonus = push.TotalBonus; }
    void On福利_抽奖_中奖记录(const push::福利_抽奖_中奖记录& push);
    void On福利_抽奖_中奖记录_添加(const push::福利_抽奖_中奖记录_添加& push);
    void On充值_发送抽奖累充列表(const push::充值_发送抽奖累充列表& push);

    /// Turns the ring for the result in `final_lottery_id_`.
    void Begin(const LotteryResult& result);
    Routine Turn();
    /// Back to rest; then the next result that came while the ring turned.
    void Stop();
    void ShowPrizes();

    /// The result that the ring turns for.
    int32_t final_lottery_id_ = 0;
    std::vector<IntIntItem> final_props_;
    std::vector<IntIntItem> final_animals_;
    /// Results that came while the ring turned, in order.
    std::deque<LotteryResult> waiting_;

    PushHandler prizes_{this, &视图_福利抽奖::福利_抽奖_奖品列表};
    PushHandler single_{this, [this](const push::福利_抽奖_单次抽奖& push) { 抽奖结果(push); }};
    PushHandler ten_{this, [this](const push::福利_抽奖_十次连抽& push) { 抽奖结果(push); }};
    PushHandler pool_{this, &视图_福利抽奖::On福利_奖池刷新};
    PushHandler log_{this, &视图_福利抽奖::On福利_抽奖_中奖记录};
    PushHandler log_added_{this, &视图_福利抽奖::On福利_抽奖_中奖记录_添加};
    PushHandler awards_{this, &视图_福利抽奖::On充值_发送抽奖累充列表};
};

}  // namespace vesk
