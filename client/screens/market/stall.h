#pragma once

#include "client/ui/controls/operation_buttons.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

/// The seller's own stall on the trade market: as many places as the server reports, each with its offer or free.
/// A tap on a place, or on "上架新物品", asks the server, which opens the relisting or the listing.
class 视图_列出摊位 final : public BaseViewModel<视图_列出摊位> {
public:
    struct ItemViewModel : Bindable {
        ObjectId Id;
        MetaRow<PropObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Desc{this, "Desc"};
        Property<MarketSlotStatus> Status{this, "Status", MarketSlotStatus::空闲中};
        /// The state as the place shows it, such as "出售中"; empty for a free place.
        Property<std::string> StatusText{this, "StatusText"};
        Property<int32_t> Amount{this, "Amount"};
        Property<int32_t> Price{this, "Price"};
        Property<std::string> DisplayPrice{this, "DisplayPrice"};
        /// Minutes, as the server sends them.
        Property<int32_t> Hours{this, "Hours"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Property<bool> HasPayment{this, "HasPayment"};
        Property<bool> HasItem{this, "HasItem"};
        Property<std::string> TimeStr{this, "TimeStr"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};

        void Setup(const ObjectId& id, const MetaRow<PropObject>& meta, MarketSlotStatus status, int32_t amount,
                   int32_t price, int32_t minutes, bool has_payment);
        void Reset();
    };

    /// More places than any stall has are not shown.
    static constexpr size_t kMostSlots = 100;

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Action StartSell{this, "StartSell", [this] { StartRoutine(StartSellAsync()); }};
    Button 卖出记录按钮{this, "卖出记录按钮"};
    Button 买入记录按钮{this, "买入记录按钮"};

    std::shared_ptr<ItemViewModel> AddSlot();
    void ClickSlot(const ItemViewModel& row) { StartRoutine(ClickSlotAsync(row.Id)); }

private:
    void OnShowStart() override { NetworkFactory::Send(request::交易_列出摊位{}); }
    void 交易_列出摊位(const push::交易_列出摊位& push);
    void 交易_物品下架(const push::交易_物品下架&) { NetworkFactory::Send(request::交易_列出摊位{}); }
    Routine StartSellAsync();
    Routine ClickSlotAsync(ObjectId id);

    PushHandler list_{this, &视图_列出摊位::交易_列出摊位};
    PushHandler withdrawn_{this, &视图_列出摊位::交易_物品下架};
    SubOperationSender sold_{卖出记录按钮, "交易_卖出记录", "交易市场", "交易记录"};
    SubOperationSender bought_{买入记录按钮, "交易_买入记录", "交易市场", "交易记录"};
};

}  // namespace vesk
