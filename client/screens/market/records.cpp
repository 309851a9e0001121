#include "client/screens/market/records.h"

#include "client/net/game_utils.h"
#include "client/screens/market/bounded.h"
#include "shared/meta/rows/items.h"

namespace vesk {

void 视图_交易记录::Fill(ObservableList<ItemViewModel>& list, const std::vector<TradeLogContract>& logs, bool sold) {
    list.Rebuild([&] {
        for (const TradeLogContract& log :
             market::Bounded(logs, kMostRecords, sold ? "交易_卖出记录" : "交易_买入记录")) {
            const auto meta = MetaTable<PropObject>::ById(log.PropTypeId);
            if (!meta) continue;
            const auto row = list.Emplace();
            row->Id = log.Id;
            row->PropName = meta->DisplayName();
            row->Price = log.Price;
            row->TotalPrice = log.TotalPrice;
            row->TotalReceived = log.TotalReceived;
            row->TotalTax = log.TotalTax;
            row->CreatedAt = log.CreatedAt.ToString("yyyy年MM月dd日HH:mm:ss");
            row->Amount = log.Amount;
            row->PriceText = GameUtils::FormatMoney(log.Price).text;
            row->TotalPriceText = GameUtils::FormatMoney(log.TotalPrice).text;
            row->TotalTaxText = GameUtils::FormatMoney(log.TotalTax).text;
            row->TotalReceivedText = GameUtils::FormatMoney(log.TotalReceived).text;
        }
    });
    ShowSellLog = sold;
    if (View) View->Show();
}

}  // namespace vesk
