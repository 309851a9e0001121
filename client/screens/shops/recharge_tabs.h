#pragma once

#include <algorithm>
#include <limits>

#include "client/net/payment_orders.h"
#include "client/ui/screen.h"
#include "foundation/text/rich_text.h"
#include "shared/protocol/messages/recharge.h"

// The month card and the growth funds, each both a tab of the recharge centre and a screen of its own.

namespace vesk {

/// A difference of server amounts, which must not wrap.
inline int32_t ClampedInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// A stage of the month card.
struct MonthItemViewModel : Bindable {
    int32_t Id = 0;
    Property<std::string> Name{this, "Name"};
    Property<std::string> Desc{this, "Desc"};
    Property<int32_t> Score{this, "Score"};
    /// Green for the stage that the player is in.
    Property<Color> Color{this, "Color"};
    Property<bool> Current{this, "Current"};
};

/// The month card's state and its claim.
template <class Base>
class MonthCardTab : public Base {
public:
    /// The character's number and whether the build may sell the card itself; the stand-alone screen fills them.
    Property<int32_t> PlayerId{this, "PlayerId"};
    Property<bool> ShowPanel{this, "ShowPanel"};

    Property<uint8_t> Stage{this, "Stage"};
    Property<int32_t> Score{this, "Score"};
    Property<bool> IsActive{this, "IsActive"};
    Property<bool> IsReceived{this, "IsReceived"};
    Property<std::string> ExpireAt{this, "ExpireAt"};
    ObservableList<MonthItemViewModel> MonthItemList{this, "MonthItemList"};
    /// What the card's face says of its state and of today's reward.
    Property<std::string> CardState{this, "CardState", "未开通"};
    Property<std::string> ReceiveText{this, "ReceiveText", "领取今日奖励"};
    Property<bool> CanReceive{this, "CanReceive"};
    Command ReceiveCommand{this, "ReceiveCommand", [] { NetworkFactory::Send(request::福利_领取至尊月卡奖励{}); }};
    /// The serial is the layout's and is not sent.
    /// The server may answer it with a payment order.
    Action 购买月卡{this, "购买月卡", [](const std::string&) { PaymentOrders::Place(request::福利_购买月卡{}); }};

private:
    void On福利_月卡状态(const push::福利_月卡状态& push) {
        LogDebug("On福利_月卡状态 {0},{1}", push.Stage, push.Stages.size());
        Stage = push.Stage;
        Score = push.Score;
        IsActive = push.IsActive;
        IsReceived = push.IsReceived;
        ExpireAt = push.ExpireAt.ToString("yyyy-MM-dd");
        CardState = push.IsActive ? "有效期至 " + *ExpireAt : std::string("未开通");
        ReceiveText = push.IsReceived ? "今日已领取" : "领取今日奖励";
        CanReceive = push.IsActive && !push.IsReceived;
        MonthItemList.Rebuild([&] {
            for (const MonthCardStageRow& stage : push.Stages) {
                const auto row = MonthItemList.Emplace();
                row->Current = stage.Id == push.Stage;
                row->Color = row->Current ? vesk::Color{0, 255, 0, 255} : vesk::Color{};
                row->Id = stage.Id;
                row->Name = stage.Name;
                row->Desc = stage.Desc;
                row->Score = stage.Score;
            }
        });
    }

    PushHandler month_card_{this, &MonthCardTab::On福利_月卡状态};
};

/// A growth fund.
struct FundItemViewModel : Bindable {
    uint8_t Id = 0;
    Property<int32_t> Price{this, "Price"};
    Property<int32_t> MonthRate{this, "MonthRate"};
    Property<int32_t> DayReturn{this, "DayReturn"};
    /// The net gain of a month: what it pays back less its price.
    Property<int32_t> MonthReturn{this, "MonthReturn"};
    Property<int32_t> RemainAmount{this, "RemainAmount"};
    Property<int32_t> PendingAmount{this, "PendingAmount"};
    Property<int32_t> Profit{this, "Profit"};
    Property<std::string> FundName{this, "FundName"};
    Property<bool> Active{this, "Active"};
    Command BuyCommand{this, "BuyCommand"};
};

/// The growth funds, their deposits and the collection of their income.
template <class Base>
class FundTab : public Base {
public:
    ObservableList<FundItemViewModel> ItemList{this, "ItemList"};
    Action 一键领取收益{this, "一键领取收益", [] { NetworkFactory::Send(request::福利_成长基金_一键领取{}); }};

private:
    void On福利_成长基金_全部信息(const push::福利_成长基金_全部信息& push) {
        LogDebug("------------ On福利_成长基金_全部信息 {0}", push.Funds.size());
        ItemList.Rebuild([&] {
            for (const FundItemContract& fund : push.Funds) {
                const auto row = ItemList.Emplace();
                row->BuyCommand = [id = fund.Id] { NetworkFactory::Send(request::福利_成长基金_存入{.Id = id}); };
                row->Id = fund.Id;
                row->Price = fund.Price;
                row->MonthRate = fund.MonthRate;
                row->DayReturn = fund.DayReturn;
                row->MonthReturn = ClampedInt32(int64_t{fund.MonthReturn} - fund.Price);
                row->RemainAmount = fund.RemainAmount;
                row->PendingAmount = fund.PendingAmount;
                row->Profit = fund.Profit;
                row->FundName = fund.Name;
                row->Active = fund.Active;
            }
        });
    }

    PushHandler funds_{this, &FundTab::On福利_成长基金_全部信息};
};

}  // namespace vesk
