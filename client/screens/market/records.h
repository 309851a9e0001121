#pragma once

#include "client/ui/controls/operation_buttons.h"
#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

/// A record of either market's history: the item, the amount, the prices and, where the market keeps them, the tax,
/// what came in and when.
struct RecordViewModel : Bindable {
    ObjectId Id;
    Property<std::string> PropName{this, "PropName"};
    /// The bazaar's name of the same.
    Property<std::string> Name{this, "Name"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<int32_t> Amount{this, "Amount"};
    Property<int32_t> Price{this, "Price"};
    Property<int32_t> TotalPrice{this, "TotalPrice"};
    Property<int32_t> TotalTax{this, "TotalTax"};
    Property<int32_t> TotalReceived{this, "TotalReceived"};
    Property<std::string> CreatedAt{this, "CreatedAt"};
    /// The sums with thousands separators.
    Property<std::string> PriceText{this, "PriceText"};
    Property<std::string> TotalPriceText{this, "TotalPriceText"};
    Property<std::string> TotalTaxText{this, "TotalTaxText"};
    Property<std::string> TotalReceivedText{this, "TotalReceivedText"};
    /// What its row shows, in the order of its list's columns.
    Property<std::vector<std::string>> Cells{this, "Cells"};
};

/// The row of a trade, as the list of what was sold or of what was bought shows it.
std::shared_ptr<RecordViewModel> MakeRecord(const TradeLogContract& log, bool sold);
/// The same row showing another trade.
void ShowRecord(RecordViewModel& row, const TradeLogContract& log, bool sold);

/// The player's history on either market, in two lists: what was sold and what was bought, one shown at a time.
/// `Market` says what feeds the lists and what their columns are.
template <class Market>
class MarketRecords : public ScreenBase {
public:
    using ItemViewModel = RecordViewModel;

    /// Their rows are made as they are seen, so that a long history costs a frame what its rows in view cost.
    EntryList<TradeLogContract, ItemViewModel> SellerViewModelList{
        this, "SellerViewModelList", [](const TradeLogContract& log) { return MakeRecord(log, true); },
        [](ItemViewModel& row, const TradeLogContract& log) {
            ShowRecord(row, log, true);
            return true;
        }};
    EntryList<TradeLogContract, ItemViewModel> BuyerViewModelList{
        this, "BuyerViewModelList", [](const TradeLogContract& log) { return MakeRecord(log, false); },
        [](ItemViewModel& row, const TradeLogContract& log) {
            ShowRecord(row, log, false);
            return true;
        }};
    /// true: the sell list is shown; false: the buy list.
    Property<bool> ShowSellLog{this, "ShowSellLog", Market::kStartsOnSold};
    Button 卖出记录按钮{this, "卖出记录按钮"};
    Button 买入记录按钮{this, "买入记录按钮"};

    // What the one layout of both shows.
    Property<std::string> Title{this, "Title", Market::kTitle};
    Property<std::vector<std::string>> SellerColumns{this, "SellerColumns", Market::SellerColumns()};
    Property<std::vector<std::string>> BuyerColumns{this, "BuyerColumns", Market::BuyerColumns()};
    /// How wide each column is against the others: the item's wide, the amount's narrow, the time's as its text.
    Property<std::vector<std::string>> SellerWeights{this, "SellerWeights", Market::SellerWeights()};
    Property<std::vector<std::string>> BuyerWeights{this, "BuyerWeights", Market::BuyerWeights()};
    Property<std::string> SellerEmptyText{this, "SellerEmptyText", Market::kSellerEmpty};
    Property<std::string> BuyerEmptyText{this, "BuyerEmptyText", Market::kBuyerEmpty};

protected:
    typename Market::template Feed<MarketRecords> feed_{*this};
};

/// The trade market's records: each list comes with its push, which the tabs ask for and which opens the screen on it.
struct TradeRecords {
    static constexpr bool kStartsOnSold = false;
    static constexpr const char* kTitle = "交易记录";
    static constexpr const char* kSellerEmpty = "暂无卖出记录";
    static constexpr const char* kBuyerEmpty = "暂无买入记录";
    static std::vector<std::string> SellerColumns() { return {"物品", "数量", "单价", "税", "实收", "时间"}; }
    static std::vector<std::string> BuyerColumns() { return {"物品", "数量", "单价", "总价", "时间"}; }
    static std::vector<std::string> SellerWeights() { return {"2", "1", "2", "2", "2", "5"}; }
    static std::vector<std::string> BuyerWeights() { return {"2", "1", "2", "2", "5"}; }

    template <class Screen>
    struct Feed {
        explicit Feed(Screen& screen) : screen_(screen) {}
        /// The logs of items that the tables know.
        void Fill(EntryList<TradeLogContract, RecordViewModel>& list, const std::vector<TradeLogContract>& logs,
                  bool sold);

        Screen& screen_;
        PushHandler sold_{
            &screen_, [this](const push::交易_卖出记录& push) { Fill(screen_.SellerViewModelList, push.Logs, true); }};
        PushHandler bought_{
            &screen_, [this](const push::交易_买入记录& push) { Fill(screen_.BuyerViewModelList, push.Logs, false); }};
        SubOperationSender ask_sold_{screen_.卖出记录按钮, "交易_卖出记录", "交易市场", "交易记录"};
        SubOperationSender ask_bought_{screen_.买入记录按钮, "交易_买入记录", "交易市场", "交易记录"};
    };
};

/// The bazaar's records. No server feeds them in this client: both stay empty, and the tabs only switch between them.
struct BazaarRecords {
    static constexpr bool kStartsOnSold = true;
    static constexpr const char* kTitle = "集市记录";
    static constexpr const char* kSellerEmpty = "还没有卖出过商品";
    static constexpr const char* kBuyerEmpty = "还没有买过商品";
    static std::vector<std::string> SellerColumns() { return {"物品", "数量", "价格"}; }
    static std::vector<std::string> BuyerColumns() { return SellerColumns(); }
    static std::vector<std::string> SellerWeights() { return {"3", "1", "2"}; }
    static std::vector<std::string> BuyerWeights() { return SellerWeights(); }

    template <class Screen>
    struct Feed {
        explicit Feed(Screen& screen) {
            screen.卖出记录按钮.Clicked.Listen(&screen, [&screen] { screen.ShowSellLog = true; });
            screen.买入记录按钮.Clicked.Listen(&screen, [&screen] { screen.ShowSellLog = false; });
        }
    };
};

/// The player's trades on the trade market: what was sold, with the tax and what came in, and what was bought.
class 视图_交易记录 final : public BaseViewModel<视图_交易记录, MarketRecords<TradeRecords>> {};

/// The player's trades on the bazaar.
class 视图_集市_交易记录 final : public BaseViewModel<视图_集市_交易记录, MarketRecords<BazaarRecords>> {};

}  // namespace vesk
