/*
 * Turns trade logs into the rows of the records screen. When a push arrives, Fill drops the logs
 * it cannot show, hands the rest to one of the screen's two lists and brings that list to the
 * front. The lists then call MakeRecord for a new row and ShowRecord to refill one, so both paths
 * write the same fields.
 */
#include "client/screens/market/records.h"

#include "client/net/game_utils.h"
#include "shared/meta/rows/items.h"

namespace vesk {

std::shared_ptr<RecordViewModel> MakeRecord(const TradeLogContract& log, bool sold) {
    auto row = std::make_shared<RecordViewModel>();
    ShowRecord(*row, log, sold);
    return row;
}

void ShowRecord(RecordViewModel& row, const TradeLogContract& log, bool sold) {
    const auto meta = MetaTable<PropObject>::ById(log.PropTypeId);
    row.Id = log.Id;
    row.PropName = meta ? meta->DisplayName() : "";
    row.Name = *row.PropName;
    row.Sprite = meta ? meta->Icon : "";
    row.Price = log.Price;
    row.TotalPrice = log.TotalPrice;
    row.TotalReceived = log.TotalReceived;
    row.TotalTax = log.TotalTax;
    row.CreatedAt = log.CreatedAt.ToString("yyyy年MM月dd日HH:mm:ss");
    row.Amount = log.Amount;
    row.PriceText = GameUtils::FormatMoney(log.Price).text;
    row.TotalPriceText = GameUtils::FormatMoney(log.TotalPrice).text;
    row.TotalTaxText = GameUtils::FormatMoney(log.TotalTax).text;
    row.TotalReceivedText = GameUtils::FormatMoney(log.TotalReceived).text;
    const std::string amount = ToText(log.Amount);
    // Built last, since it reads the texts set above. The order must match SellerColumns (six) or
    // BuyerColumns (five).
    row.Cells = sold ? std::vector<std::string>{row.PropName,          amount,       row.PriceText, row.TotalTaxText,
                                                row.TotalReceivedText, row.CreatedAt}
                     : std::vector<std::string>{row.PropName, amount, row.PriceText, row.TotalPriceText, row.CreatedAt};
}

template <class Screen>
void TradeRecords::Feed<Screen>::Fill(EntryList<TradeLogContract, RecordViewModel>& list,
                                      const std::vector<TradeLogContract>& logs, bool sold) {
    std::vector<TradeLogContract> known;
    known.reserve(logs.size());
    // Five logs with one unknown PropTypeId give four rows.
    std::ranges::copy_if(logs, std::back_inserter(known), [](const TradeLogContract& log) {
        return static_cast<bool>(MetaTable<PropObject>::ById(log.PropTypeId));
    });
    list.Assign(std::move(known));
    // Set before Show, so that the screen opens on the list just filled.
    screen_.ShowSellLog = sold;
    if (screen_.View) screen_.View->Show();
}

template struct TradeRecords::Feed<MarketRecords<TradeRecords>>;

}  // namespace vesk
