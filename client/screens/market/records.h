#pragma once

#include "client/ui/controls/operation_buttons.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

/// The player's trades: what was sold, with the tax and what came in, and what was bought. Each list comes with its
/// push, which also opens the screen on it.
class 视图_交易记录 final : public BaseViewModel<视图_交易记录> {
public:
    struct ItemViewModel : Bindable {
        ObjectId Id;
        Property<std::string> PropName{this, "PropName"};
        Property<int32_t> Amount{this, "Amount"};
        Property<int32_t> Price{this, "Price"};
        Property<int32_t> TotalPrice{this, "TotalPrice"};
        Property<int32_t> TotalTax{this, "TotalTax"};
        Property<int32_t> TotalReceived{this, "TotalReceived"};
        Property<std::string> CreatedAt{this, "CreatedAt"};
        /// The sums with thousands separators, in the order of the columns.
        Property<std::string> PriceText{this, "PriceText"};
        Property<std::string> TotalPriceText{this, "TotalPriceText"};
        Property<std::string> TotalTaxText{this, "TotalTaxText"};
        Property<std::string> TotalReceivedText{this, "TotalReceivedText"};
    };

    /// More records than a history keeps are not shown.
    static constexpr size_t kMostRecords = 500;

    ObservableList<ItemViewModel> SellerViewModelList{this, "SellerViewModelList"};
    ObservableList<ItemViewModel> BuyerViewModelList{this, "BuyerViewModelList"};
    Property<bool> ShowSellLog{this, "ShowSellLog"};
    Button 卖出记录按钮{this, "卖出记录按钮"};
    Button 买入记录按钮{this, "买入记录按钮"};

private:
    void On交易_卖出记录(const push::交易_卖出记录& push) { Fill(SellerViewModelList, push.Logs, true); }
    void On交易_买入记录(const push::交易_买入记录& push) { Fill(BuyerViewModelList, push.Logs, false); }
    void Fill(ObservableList<ItemViewModel>& list, const std::vector<TradeLogContract>& logs, bool sold);

    PushHandler sold_{this, &视图_交易记录::On交易_卖出记录};
    PushHandler bought_{this, &视图_交易记录::On交易_买入记录};
    SubOperationSender ask_sold_{卖出记录按钮, "交易_卖出记录", "交易市场", "交易记录"};
    SubOperationSender ask_bought_{买入记录按钮, "交易_买入记录", "交易市场", "交易记录"};
};

}  // namespace vesk
