#include "client/screens/market/records.h"

#include "client/net/game_utils.h"
#include "shared/meta/rows/items.h"

namespace vesk {

template <class Screen>
void TradeRecords::Feed<Screen>::Fill(ObservableList<RecordViewModel>& list, const std::vector<TradeLogContract>& logs,
                                      bool sold) {
    list.Rebuild([&] {
        for (const TradeLogContract& log : logs) {
            const auto meta = MetaTable<PropObject>::ById(log.PropTypeId);
            if (!meta) continue;
            const auto row = list.Emplace();
            row->Id = log.Id;
            row->PropName = meta->DisplayName();
            row->Name = meta->DisplayName();
            row->Sprite = meta->Icon;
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
            const std::string amount = ToText(log.Amount);
            row->Cells = sold ? std::vector<std::string>{row->PropName,          amount,
                                                         row->PriceText,         row->TotalTaxText,
                                                         row->TotalReceivedText, row->CreatedAt}
                              : std::vector<std::string>{row->PropName, amount, row->PriceText, row->TotalPriceText,
                                                         row->CreatedAt};
        }
    });
    screen_.ShowSellLog = sold;
    if (screen_.View) screen_.View->Show();
}

template struct TradeRecords::Feed<MarketRecords<TradeRecords>>;

}  // namespace vesk
