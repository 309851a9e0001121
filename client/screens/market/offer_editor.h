#pragma once

#include "client/screens/market/amounts.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/bazaar.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

/// How the trade market counts a unit price: in whole game money, within the range that the server gives the item.
struct TradePrices {
    using Total = int64_t;
    /// What a plus or a minus button adds, and what an empty field stands for.
    static constexpr int64_t kOne = 1;
    static constexpr const char* kAllowed = "-?\\d*";
    static constexpr const char* kPriceLabel = "单价";
    /// The editors' limits, as the server's last range left them.
    struct Limits {
        int32_t 最多售卖数量 = market::kTradeMostPerListing;
        int32_t 最低售卖价格 = 4;
        int32_t 最高售卖价格 = 200000;
        int32_t MostPerListing() const { return 最多售卖数量; }
        int64_t Clamp(int64_t units) const { return market::ClampPrice(units, 最低售卖价格, 最高售卖价格); }
    };
    static std::optional<int64_t> Parse(std::string_view text);
    static std::string Text(int64_t units) { return ToText(units); }
    static Total TotalOf(int64_t total) { return total; }
    static std::string TotalText(int64_t total);
};

/// How the bazaar counts a unit price: in fen, shown as yuan. A price below a fen is one yuan, and a typed one loses
/// only what lies below a fen.
struct BazaarPrices {
    using Total = float;
    static constexpr int64_t kOne = 100;
    static constexpr const char* kAllowed = "[-+0-9.]*";
    static constexpr const char* kPriceLabel = "单价(元)";
    struct Limits {
        int32_t MostPerListing() const { return market::kNoCap; }
        int64_t Clamp(int64_t cents) const { return cents < 1 ? kOne : cents; }
    };
    static std::optional<int64_t> Parse(std::string_view text) { return market::CentsOfText(text); }
    static std::string Text(int64_t cents) { return market::YuanText(cents); }
    static Total TotalOf(int64_t cents) { return market::YuanOf(cents); }
    static std::string TotalText(int64_t cents) { return market::PriceText(cents); }
};

/// What an editor's push gives of a row.
struct OfferEntry {
    ObjectId id;         ///< the item, or the trade market's offer
    std::string sn;      ///< the bazaar's offer
    ObjectId prop_id;    ///< the item on sale, when relisting on the trade market
    int16_t type = 0;    ///< the item's kind
    int32_t amount = 0;  ///< held, or on sale
    int64_t units = 0;   ///< a unit's price, when relisting on the bazaar
};

/// A row of an offer editor: an item that the player holds, or one of the player's offers.
template <class PriceType>
struct OfferRow : Bindable {
    /// The item, or the trade market's offer.
    ObjectId Id;
    /// The bazaar's offer.
    std::string GoodSn;
    /// The item on sale, when relisting on the trade market.
    ObjectId PropId;
    MetaRow<PropObject> Meta;
    /// A unit's price as the market counts it.
    int64_t Units = 0;
    Property<int32_t> Amount{this, "Amount"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<QualityTypeCode> Quality{this, "Quality"};
    Property<PriceType> Price{this, "Price"};
    Property<bool> ShowAmount{this, "ShowAmount"};
    Property<std::string> Label{this, "Label"};
    Property<bool> ShowSBLabel{this, "ShowSBLabel"};
    Property<bool> ShowXQLabel{this, "ShowXQLabel"};
    /// What its cell says above and under the icon.
    Property<std::string> Heading{this, "Heading"};
    Property<std::string> Caption{this, "Caption"};
    Property<bool> Selected{this, "Selected"};
    Property<std::string> Desc{this, "Desc"};
    Command ClickCommand{this, "ClickCommand"};
};

/// A seller's editor of an offer, on either market: the rows to choose from, the chosen one's amount and unit price,
/// each with a field and a plus and a minus button, and the total. A listing puts an item that the player holds on
/// sale; a relisting sets a new price on a whole offer of the stall, or takes it back. `Kind` says which of the four
/// it is: its market's prices, where its rows come from and what a sale sends.
template <class Kind>
class OfferEditor : public ScreenBase {
public:
    using Market = typename Kind::Market;
    using RowPrice = typename Kind::RowPrice;

    using ItemViewModel = OfferRow<RowPrice>;

    typename Market::Limits Limits;

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<std::string> SelectedName{this, "SelectedName"};
    Property<std::string> SelectedDesc{this, "SelectedDesc"};
    Property<std::string> SelectedSprite{this, "SelectedSprite"};
    Property<QualityTypeCode> SelectedQuality{this, "SelectedQuality"};
    Property<int32_t> SelectedAmount{this, "SelectedAmount"};
    Property<RowPrice> SelectedPrice{this, "SelectedPrice"};
    Property<bool> ShowSBLabel{this, "ShowSBLabel"};
    Property<bool> ShowXQLabel{this, "ShowXQLabel"};
    Property<std::string> Label{this, "Label"};
    Property<std::string> TotalAmount{this, "TotalAmount"};
    /// As the field shows it: "250" of game money, "12.34" yuan.
    Property<std::string> SinglePrice{this, "SinglePrice"};
    Property<typename Market::Total> TotalPrice{this, "TotalPrice"};
    /// Such as "2,000" or "¥29.7"; "—" when there is none to show.
    Property<std::string> TotalPriceText{this, "TotalPriceText"};
    /// "单价 4 ~ 200,000", on the trade market once the server has given the range.
    Property<std::string> PriceRange{this, "PriceRange"};
    Property<bool> HasSelection{this, "HasSelection"};

    Command SellCommand{this, "SellCommand"};
    Command AddAmountCommand{this, "AddAmountCommand"};
    Command ReduceAmountCommand{this, "ReduceAmountCommand"};
    Command AddPriceCommand{this, "AddPriceCommand"};
    Command ReducePriceCommand{this, "ReducePriceCommand"};
    /// Only when relisting.
    Command ReceiveCommand{this, "ReceiveCommand"};
    Action OnAmountValueChanged{this, "OnAmountValueChanged", [this](std::string text) { AmountEdited(text); }};
    Action OnPriceValueChanged{this, "OnPriceValueChanged", [this](std::string text) { PriceEdited(text); }};
    Action 点击物品{this, "点击物品", [this] { Kind::OpenItem(selected_.get()); }};

    // What the one layout of all four shows of each.
    Property<std::string> Title{this, "Title", Kind::kTitle};
    Property<std::string> SellText{this, "SellText", Kind::kSellText};
    Property<std::string> HeldLabel{this, "HeldLabel", Kind::kHeldLabel};
    Property<std::string> EmptyText{this, "EmptyText", Kind::kEmptyText};
    Property<std::string> PriceLabel{this, "PriceLabel", Market::kPriceLabel};
    /// The characters that the price field takes.
    Property<std::string> PriceAllowed{this, "PriceAllowed", Market::kAllowed};
    /// A relisting covers the whole offer: its amount is shown, not edited, and it can be taken back.
    Property<bool> IsRelist{this, "IsRelist", Kind::kWholeOffer};

    void SetTotalAmount(int64_t amount);
    /// In the market's units; the market's limits apply.
    void SetSinglePrice(int64_t units);

    /// The chosen row, if any.
    const std::shared_ptr<ItemViewModel>& Chosen() const { return selected_; }
    /// The amount and the unit price in the fields, if they are numbers; nothing is set while a field is empty.
    std::optional<int64_t> AmountInField() const;
    std::optional<int64_t> UnitsInField() const;

protected:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(typename Kind::ListRequest{}); }
    void OnRange(const push::交易_获取价格区间& push);

    /// The row that the next list chooses, as its opener named it.
    ObjectId preselect_id_;
    std::string preselect_sn_;

private:
    void OnList(const typename Kind::ListPush& push);
    void AddItem(const OfferEntry& entry);
    void OnClickItem(ItemViewModel& row);
    void UpdateTotalPrice();
    void StepAmount(int delta);
    void StepPrice(int delta);
    void AmountEdited(const std::string& text);
    void PriceEdited(const std::string& text);

    std::shared_ptr<ItemViewModel> selected_;

    PushHandler list_{this, [this](const typename Kind::ListPush& push) { OnList(push); }};
};

class 视图_交易_上架物品;
class 视图_交易_重新上架;
class 视图_集市_上架物品;
class 视图_集市_重新上架;

/// Puts an item of the bag on sale on the trade market, at a price within the item's range.
struct TradeListing {
    using Market = TradePrices;
    using RowPrice = int32_t;
    using ListRequest = request::交易_列出未上架物品;
    using ListPush = push::交易_列出未上架物品;
    using Editor = OfferEditor<TradeListing>;
    using Row = OfferRow<RowPrice>;
    static constexpr bool kWholeOffer = false;
    static constexpr bool kBySerial = false;
    static constexpr const char* kTitle = "上架物品";
    static constexpr const char* kSellText = "上架";
    static constexpr const char* kHeldLabel = "持有";
    static constexpr const char* kEmptyText = "背包里没有可出售的物品";
    static std::vector<OfferEntry> Entries(const ListPush& push);
    /// The server gives the item's range, which sets the price.
    static void Chosen(Editor& editor, const Row& row);
    static void Sell(Editor& editor);
    static void OpenItem(const Row* row);
};

/// Sets a new price on a whole offer of the trade market's stall, or takes it back.
struct TradeRelist {
    using Market = TradePrices;
    using RowPrice = int32_t;
    using ListRequest = request::交易_列出已上架物品;
    using ListPush = push::交易_列出已上架物品;
    using Editor = OfferEditor<TradeRelist>;
    using Row = OfferRow<RowPrice>;
    static constexpr bool kWholeOffer = true;
    static constexpr bool kBySerial = false;
    static constexpr const char* kTitle = "重新上架";
    static constexpr const char* kSellText = "重新上架";
    static constexpr const char* kHeldLabel = "在售";
    static constexpr const char* kEmptyText = "摊位上没有在售的货品";
    static std::vector<OfferEntry> Entries(const ListPush& push);
    static void Chosen(Editor& editor, const Row& row);
    /// Sends what the whole offer costs at the unit price: the server shares it out over the amount on sale.
    static void Sell(Editor& editor);
    static void Receive(Editor& editor);
    static void OpenItem(const Row* row);
};

/// Puts an item on sale on the bazaar: at first one of it, at one yuan.
struct BazaarListing {
    using Market = BazaarPrices;
    using RowPrice = int32_t;
    using ListRequest = request::集市_获取未上架物品;
    using ListPush = push::集市_获取未上架物品;
    using Editor = OfferEditor<BazaarListing>;
    using Row = OfferRow<RowPrice>;
    static constexpr bool kWholeOffer = false;
    static constexpr bool kBySerial = true;
    static constexpr const char* kTitle = "上架物品";
    static constexpr const char* kSellText = "上架";
    static constexpr const char* kHeldLabel = "持有";
    static constexpr const char* kEmptyText = "没有可以上架的物品";
    static std::vector<OfferEntry> Entries(const ListPush& push);
    static void Chosen(Editor& editor, const Row& row);
    /// Sends the unit price; text that is no number says so instead.
    static void Sell(Editor& editor);
    static void OpenItem(const Row*) {}
};

/// Offers a whole offer of the bazaar's stall again at a new price, or takes it back. It starts from the offer's
/// unit price.
struct BazaarRelist {
    using Market = BazaarPrices;
    using RowPrice = float;
    using ListRequest = request::集市_列出摊位;
    using ListPush = push::集市_列出摊位;
    using Editor = OfferEditor<BazaarRelist>;
    using Row = OfferRow<RowPrice>;
    static constexpr bool kWholeOffer = true;
    static constexpr bool kBySerial = true;
    static constexpr const char* kTitle = "重新上架";
    static constexpr const char* kSellText = "重新上架";
    static constexpr const char* kHeldLabel = "在售";
    static constexpr const char* kEmptyText = "摊位上没有商品";
    static std::vector<OfferEntry> Entries(const ListPush& push);
    static void Chosen(Editor& editor, const Row& row);
    /// Sends what the whole offer costs at the unit price: the server shares it out over the amount on sale.
    static void Sell(Editor& editor);
    static void Receive(Editor& editor);
    static void OpenItem(const Row*) {}
};

/// Opens a trade editor's node, unless it is open already, and keeps the id for the next list.
void OpenTradeEditor(NodeId node, ObjectId& preselect, const ObjectId& id);

/// Puts an item of the bag on sale. The server opens it, by a push that the stall's tap asks for.
class 视图_交易_上架物品 final : public BaseViewModel<视图_交易_上架物品, OfferEditor<TradeListing>> {
public:
    static void Show(const ObjectId& id) {
        if (Instance) OpenTradeEditor(nodes::上架物品, Instance->preselect_id_, id);
    }

private:
    void On界面_打开摆摊(const push::界面_打开摆摊& push) { Show(push.Id); }
    void 交易_物品上架(const push::交易_物品上架& push) { Show(push.Id); }

    PushHandler range_{this, [this](const push::交易_获取价格区间& push) { OnRange(push); }};
    PushHandler open_{this, &视图_交易_上架物品::On界面_打开摆摊};
    PushHandler listed_{this, &视图_交易_上架物品::交易_物品上架};
};

/// Sets a new price on an offer of the stall, or takes it back. The server opens it, as the listing.
class 视图_交易_重新上架 final : public BaseViewModel<视图_交易_重新上架, OfferEditor<TradeRelist>> {
public:
    static void Show(const ObjectId& id) {
        if (Instance) OpenTradeEditor(nodes::重新上架, Instance->preselect_id_, id);
    }

private:
    void On交易_重新上架(const push::交易_重新上架& push) { Show(push.Id); }

    PushHandler range_{this, [this](const push::交易_获取价格区间& push) { OnRange(push); }};
    PushHandler open_{this, &视图_交易_重新上架::On交易_重新上架};
};

/// Puts an item that the player holds on sale on the bazaar. A free place of the stall opens it.
class 视图_集市_上架物品 final : public BaseViewModel<视图_集市_上架物品, OfferEditor<BazaarListing>> {
public:
    static void Show(std::string good_sn);
};

/// Works on an offer of the player's bazaar stall. A filled place opens it on its offer.
class 视图_集市_重新上架 final : public BaseViewModel<视图_集市_重新上架, OfferEditor<BazaarRelist>> {
public:
    static void Show(std::string good_sn);

    const std::string& SelectedGoodSn() const { return preselect_sn_; }
    void SetSelectedGoodSn(std::string sn) { preselect_sn_ = std::move(sn); }
};

}  // namespace vesk
