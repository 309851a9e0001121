#include "client/screens/market/stall.h"

#include "client/net/game_utils.h"
#include "client/screens/market/amounts.h"
#include "client/screens/market/bounded.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/framework/view_loader.h"

namespace vesk {

void 视图_列出摊位::交易_列出摊位(const push::交易_列出摊位& push) {
    for (const auto& slot : ViewModelList) slot->Reset();
    LogDebug("交易_列出摊位 {0}", push.Slots.size());
    ViewModelList.Rebuild([&] {
        for (const TradeStallSlotRow& slot : market::Bounded(push.Slots, kMostSlots, "交易_列出摊位")) {
            const auto row = AddSlot();
            const auto meta = MetaTable<PropObject>::ById(slot.PropTypeId);
            if (!meta) continue;
            row->Setup(slot.Id, meta, slot.Status, slot.Amount, slot.Price, slot.Minutes, slot.HasPayment);
        }
    });
}

std::shared_ptr<视图_列出摊位::ItemViewModel> 视图_列出摊位::AddSlot() {
    const auto row = ViewModelList.Emplace();
    row->ClickCommand = [this, &row = *row] { ClickSlot(row); };
    return row;
}

void 视图_列出摊位::ItemViewModel::Setup(const ObjectId& id, const MetaRow<PropObject>& meta, MarketSlotStatus status,
                                         int32_t amount, int32_t price, int32_t minutes, bool has_payment) {
    Id = id;
    Meta = meta;
    Name = meta->DisplayName();
    Desc = meta->Desc;
    Status = status;
    StatusText = IsEnumMember(status) ? EnumName(status) : "";
    Amount = amount;
    Price = price;
    DisplayPrice = GameUtils::FormatMoney(price).text;
    Hours = minutes;
    Sprite = meta->Icon;
    Quality = meta->Quality;
    HasPayment = has_payment;
    HasItem = true;
    TimeStr = market::MinutesText(minutes);
}

void 视图_列出摊位::ItemViewModel::Reset() {
    Meta = {};
    Id = ObjectId();
    Name = "";
    Desc = "";
    Sprite = "";
    Status = MarketSlotStatus::空闲中;
    StatusText = "";
    Amount = 0;
    Price = 0;
    DisplayPrice = "";
    Hours = 0;
    HasPayment = false;
    HasItem = false;
    TimeStr = "-";
}

Routine 视图_列出摊位::StartSellAsync() {
    co_await UiDependencyLoader::LoadDependencyByNodeName(std::string(nodes::上架物品.graph),
                                                          std::string(nodes::上架物品.name));
    NetworkFactory::Send(request::交易_点击货架{.Id = ObjectId()});
}

Routine 视图_列出摊位::ClickSlotAsync(ObjectId id) {
    co_await UiDependencyLoader::LoadDependencyByNodeName(std::string(nodes::重新上架.graph),
                                                          std::string(nodes::重新上架.name));
    NetworkFactory::Send(request::交易_点击货架{.Id = id});
}

}  // namespace vesk
