/*
 * Runs the sellers' editors of both markets, from the server's list of items to the request that
 * puts one on sale, reprices it or takes it back. A list push becomes `OfferEntry` values, then
 * rows, and one row is chosen, which resets the amount and starts the price. Buttons and typed
 * text then go through `SetTotalAmount` and `SetSinglePrice`, which clamp, write the field's text
 * and recompute the total. The texts in the fields are the state that a sale reads: the `Kind`
 * structs parse them again and check them before sending. Prices are counted in whole units, game
 * money or fen, and become yuan for display and for the wire.
 */
#include "client/screens/market/offer_editor.h"

#include <utility>

#include "client/items/instance_dialog.h"
#include "client/net/game_manager.h"
#include "client/net/game_utils.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"
#include "foundation/text/parse.h"
#include "shared/meta/rows/treasures.h"
#include "shared/meta/tables.h"

namespace vesk {
namespace {

constexpr const char* kTooDear = "物品单价和总价不能超过20亿";
// Above this a typed number is no price or amount: the steps of the arithmetic stay inside 64 bits.
constexpr int64_t kMostTyped = 1'000'000'000'000'000;

/// A typed number, if it is one within reach of the arithmetic, on either side of 0.
std::optional<int64_t> Typed(std::optional<int64_t> number) {
    // `std::cmp_greater` compares by value even when the two types differ in signedness.
    // 1,000,000,000,000,000 still passes; one more gives nullopt, as text that is no number does.
    if (!number || std::cmp_greater(Magnitude(*number), kMostTyped)) return std::nullopt;
    return number;
}

}  // namespace

// The `vesk::` is needed: inside this member a plain `Parse` would find `TradePrices::Parse`
// itself, which is no template.
std::optional<int64_t> TradePrices::Parse(std::string_view text) {
    return vesk::Parse<int64_t>(text);
}

std::string TradePrices::TotalText(int64_t total) {
    return total > 0 ? GameUtils::FormatMoney(total).text : "—";
}

template <class Kind>
void OfferEditor<Kind>::OnStart() {
    ViewModelList.Clear();
    SellCommand = [this] { Kind::Sell(static_cast<typename Kind::Editor&>(*this)); };
    AddAmountCommand = [this] { StepAmount(1); };
    ReduceAmountCommand = [this] { StepAmount(-1); };
    AddPriceCommand = [this] { StepPrice(1); };
    ReducePriceCommand = [this] { StepPrice(-1); };
    // Only the relisting kinds have a `Receive`, so the branch must be discarded at compile time
    // for the listings.
    if constexpr (Kind::kWholeOffer) ReceiveCommand = [this] { Kind::Receive(*this); };
}

template <class Kind>
void OfferEditor<Kind>::OnList(const typename Kind::ListPush& push) {
    // The push is turned into entries first, so that one `AddItem` serves all four kinds whatever
    // their messages look like.
    const std::vector<OfferEntry> entries = Kind::Entries(push);
    ViewModelList.Rebuild([&] {
        for (const OfferEntry& entry : entries) AddItem(entry);
    });
    std::shared_ptr<ItemViewModel> chosen;
    if constexpr (Kind::kBySerial) {
        // With no serial named there is nothing to look for, and the first row is taken below.
        if (!preselect_sn_.empty()) {
            chosen = ViewModelList.Find([&](const ItemViewModel& row) { return row.GoodSn == preselect_sn_; });
        }
    } else {
        chosen = ViewModelList.Find([&](const ItemViewModel& row) { return row.Id == preselect_id_; });
    }
    // The fallback when no row was named or the named one is not in this list. Choosing goes
    // through `OnClickItem` even for the same row, so a new list puts the amount back to its
    // starting value.
    if (!chosen && !ViewModelList.empty()) chosen = ViewModelList[0];
    if (chosen) return OnClickItem(*chosen);
    // What was chosen is gone (taken back, or sold and cleared): its panel no longer offers to act on it.
    selected_ = nullptr;
    // The fields keep their last texts. That is harmless to a sale because `Sell` and `Receive` of
    // each kind stop when `Chosen()` is null.
    HasSelection = false;
}

template <class Kind>
void OfferEditor<Kind>::AddItem(const OfferEntry& entry) {
    const auto meta = MetaTable<PropObject>::ById(entry.type);
    // An item type that the client's table lacks gets no row. The test comes before `Emplace`, so
    // no half-filled row is left in the list.
    if (!meta) return;
    const auto row = ViewModelList.Emplace();
    row->Id = entry.id;
    row->GoodSn = entry.sn;
    row->PropId = entry.prop_id;
    row->Meta = meta;
    row->Units = entry.units;
    row->Amount = entry.amount;
    row->Name = meta->Name;
    row->Sprite = meta->Icon;
    row->Quality = meta->Quality;
    // A float price marks the bazaar relisting, whose entries carry the offer's own price in fen:
    // 990 becomes 9.9 yuan.
    if constexpr (std::is_same_v<RowPrice, float>) {
        row->Price = market::YuanOf(entry.units);
    } else {
        row->Price = 100;
    }
    if constexpr (std::is_same_v<Market, TradePrices>) {
        row->ShowAmount = meta->Stack > 1;
        if (meta->FunctionTypeName == "神兵") {
            // The label is the name of the first tier whose `PropTypeId` is this item; without one
            // it is blank, but its flag is still set.
            const auto tier = MetaTable<SBObject>::First([&](const SBObject& sb) { return sb.PropTypeId == meta->Id; });
            row->Label = tier ? tier->DisplayName() : "";
            row->ShowSBLabel = true;
        } else if (meta->FunctionTypeName == "仙器") {
            const auto tier = MetaTable<XQObject>::First([&](const XQObject& xq) { return xq.PropTypeId == meta->Id; });
            row->Label = tier ? tier->DisplayName() : "";
            row->ShowXQLabel = true;
        }
        // Copied after the branches above, since they are what sets `Label`. The item's name goes
        // under the icon here, while the bazaar's cells have it above.
        row->Heading = *row->Label;
        row->Caption = meta->Name;
    } else {
        row->Heading = meta->Name;
        // An offer of 3 at 1234 fen reads "¥12.34 ×3"; an item still to be listed reads just "×3".
        row->Caption = Kind::kWholeOffer ? Format("¥{0} ×{1}", market::YuanText(entry.units), entry.amount)
                                         : Format("×{0}", entry.amount);
    }
    // The command belongs to the row, so it holds a plain reference. Capturing the shared pointer
    // would make the row own itself and never be freed.
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
}

template <class Kind>
void OfferEditor<Kind>::OnClickItem(ItemViewModel& row) {
    for (const auto& other : ViewModelList) other->Selected = false;
    row.Selected = true;
    // Shared ownership keeps the chosen row alive when a rebuild drops it from the list, until
    // `OnList` or a click replaces it.
    selected_ = std::static_pointer_cast<ItemViewModel>(std::const_pointer_cast<Owner>(row.Pin()));
    HasSelection = true;
    SelectedAmount = row.Amount;
    SelectedDesc = row.Meta->Desc;
    SelectedName = row.Meta->Name;
    SelectedPrice = row.Price;
    SelectedSprite = row.Meta->Icon;
    SelectedQuality = row.Meta->Quality;
    ShowSBLabel = row.ShowSBLabel;
    ShowXQLabel = row.ShowXQLabel;
    Label = row.Label;
    // Must follow the assignment of `selected_`, whose amount is the cap; without a chosen row the
    // setter returns at once.
    SetTotalAmount(Kind::kWholeOffer ? *row.Amount : 1);
    // The bazaar's kinds set the price here and now. The trade market's ask for the range, and
    // `OnRange` sets the price when it arrives; until then the total uses the previous price text.
    Kind::Chosen(static_cast<typename Kind::Editor&>(*this), row);
}

template <class Kind>
void OfferEditor<Kind>::OnRange(const push::交易_获取价格区间& push) {
    // The bazaar's `Limits` has no such fields, and the explicit instantiations below compile this
    // body for its kinds too.
    if constexpr (std::is_same_v<Market, TradePrices>) {
        Limits.最低售卖价格 = push.Lowest;
        Limits.最高售卖价格 = push.Highest;
        PriceRange = Format("单价 {0} ~ {1}", GameUtils::FormatMoney(push.Lowest).text,
                            GameUtils::FormatMoney(push.Highest).text);
        // Comes after the new limits, because `SetSinglePrice` clamps the suggestion with them.
        SetSinglePrice(push.Suggested);
    }
}

template <class Kind>
void OfferEditor<Kind>::SetSinglePrice(int64_t units) {
    // On the bazaar 0 fen becomes 100, one yuan, while 50 fen stays as it is.
    SinglePrice = Market::Text(Limits.Clamp(units));
    UpdateTotalPrice();
}

template <class Kind>
void OfferEditor<Kind>::SetTotalAmount(int64_t amount) {
    if (!selected_) return;
    // A relisting covers the whole offer, so that the total sent is the one shown.
    const int32_t clamped = Kind::kWholeOffer ? std::max(*selected_->Amount, 0)
                                              : market::ClampAmount(amount, selected_->Amount, Limits.MostPerListing());
    TotalAmount = ToText(clamped);
    if (!Kind::kWholeOffer) LogDebug("this.TotalAmount is {0},{1},{2}", clamped, selected_->Amount, TotalAmount);
    UpdateTotalPrice();
}

template <class Kind>
std::optional<int64_t> OfferEditor<Kind>::AmountInField() const {
    if (TotalAmount->empty()) return std::nullopt;
    return Typed(Parse<int64_t>(*TotalAmount));
}

template <class Kind>
std::optional<int64_t> OfferEditor<Kind>::UnitsInField() const {
    if (SinglePrice->empty()) return std::nullopt;
    // The result is in the market's units: "12.34" is 1234 on the bazaar, "250" is 250 on the
    // trade market.
    return Typed(Market::Parse(*SinglePrice));
}

template <class Kind>
void OfferEditor<Kind>::UpdateTotalPrice() {
    // An empty field counts as 0 and still updates the total. Unreadable text counts as -1, so the
    // method returns below and the last total stays on show.
    const int64_t amount = TotalAmount->empty() ? 0 : AmountInField().value_or(-1);
    const int64_t units = SinglePrice->empty() ? 0 : UnitsInField().value_or(-1);
    // A field that is no number ends it here.
    if (amount < 0 || units < 0) return;
    if (!SinglePrice->empty()) {
        // Rewrites the text in the market's own form, and sets the property only when that
        // differs.
        if (const std::string text = Market::Text(units); text != *SinglePrice) SinglePrice = text;
    }
    LogDebug("amount={0},price={1}", amount, SinglePrice);
    // 990 fen times 3 is 2970, shown as "¥29.7". Without a total, the number falls back to zero
    // and the text to a dash.
    const auto total = market::TotalOf(units, amount);
    TotalPrice = total ? Market::TotalOf(*total) : typename Market::Total{};
    TotalPriceText = total ? Market::TotalText(*total) : "—";
}

template <class Kind>
void OfferEditor<Kind>::StepAmount(int delta) {
    if (const auto amount = market::Stepped(TotalAmount, delta)) SetTotalAmount(*amount);
}

template <class Kind>
void OfferEditor<Kind>::StepPrice(int delta) {
    // The step is applied to this 1. On the bazaar a plus gives 200 fen, and a minus gives 0,
    // which the clamp returns to 100.
    if (SinglePrice->empty()) SinglePrice = "1";
    if (const auto units = UnitsInField()) SetSinglePrice(*units + delta * Market::kOne);
}

template <class Kind>
void OfferEditor<Kind>::AmountEdited(const std::string& text) {
    LogDebug("value changed to {0}", text);
    if (const auto amount = market::WholeNumber(text)) SetTotalAmount(*amount);
}

template <class Kind>
void OfferEditor<Kind>::PriceEdited(const std::string& text) {
    LogDebug("price changed to {0}", text);
    // An emptied field goes back to one unit, which the limits may raise: to 4 under the trade
    // market's default range.
    if (text.empty()) return SetSinglePrice(Market::kOne);
    if (const auto units = Typed(Market::Parse(text))) SetSinglePrice(*units);
}

void OpenTradeEditor(NodeId node, ObjectId& preselect, const ObjectId& id) {
    preselect = id;
    // When the node is open already nothing opens again (nor asks for the list): the id waits for the next list.
    const UiGraph* graph = Graphs::Find(node.graph);
    // The id is stored before this point because opening the editor asks for the list, and
    // `OnList` reads the id when the answer comes.
    if (graph && graph->IsAt(node.name)) return;
    GraphNodeLoader::LoadNode(node);
}

namespace {

/// The checks of every sale of both markets: a real amount, unit price and total, within what the market takes.
template <class Editor>
std::optional<int64_t> SaleTotal(const Editor& editor, int64_t most) {
    const auto amount = editor.AmountInField();
    const auto units = editor.UnitsInField();
    const auto total = amount && units ? market::OrderTotal(*amount, *units, most) : std::nullopt;
    if (!total) 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    return total;
}

/// The trade market's: above two billion, a unit price or a total is refused by its own words.
template <class Editor>
std::optional<int64_t> TradeSaleTotal(const Editor& editor) {
    // Nothing goes out until a price and an amount are set; text that is no whole number ends it silently.
    if (!editor.Chosen() || !editor.AmountInField() || !editor.UnitsInField()) return std::nullopt;
    // No ceiling is given here, so that too dear an order reaches the next check and gets
    // `kTooDear` instead of the general message.
    const auto total = SaleTotal(editor, std::numeric_limits<int64_t>::max());
    if (!total) return std::nullopt;
    // Two billion lies below 2,147,483,647, so prices and totals that pass fit the 32-bit fields
    // of the requests.
    if (*editor.UnitsInField() > market::kTradeHighestTotal || *total > market::kTradeHighestTotal) {
        视图_冒泡消息::ShowMessage(kTooDear);
        return std::nullopt;
    }
    return total;
}

}  // namespace

std::vector<OfferEntry> TradeListing::Entries(const ListPush& push) {
    LogDebug("交易_列出未上架物品 {0}", push.Items.size());
    std::vector<OfferEntry> entries;
    for (const TradeOwnItemRow& item : push.Items) {
        entries.push_back({.id = item.Id, .type = item.PropTypeId, .amount = item.Amount});
    }
    return entries;
}

void TradeListing::Chosen(Editor&, const Row& row) {
    // The unit price keeps its text until the range arrives.
    NetworkFactory::Send(request::交易_获取价格区间{.PropTypeId = row.Meta->Id});
}

void TradeListing::Sell(Editor& editor) {
    if (editor.Chosen()) LogDebug("出售 {0}", editor.Chosen()->Name);
    if (!TradeSaleTotal(editor)) return;
    // The total was needed only for the check: a listing sends the amount and the unit price,
    // whereas `TradeRelist::Sell` sends the total.
    NetworkFactory::Send(request::交易_物品上架{.Id = editor.Chosen()->Id,
                                                .Amount = static_cast<int32_t>(*editor.AmountInField()),
                                                .Price = static_cast<int32_t>(*editor.UnitsInField())});
}

void TradeListing::OpenItem(const Row* row) {
    if (row) 视图_道具实例详情::Show(row->Id, row->Meta, {}, false);
}

std::vector<OfferEntry> TradeRelist::Entries(const ListPush& push) {
    LogDebug("交易_列出已上架物品 {0}", push.Items.size());
    std::vector<OfferEntry> entries;
    for (const TradeOnSaleRow& item : push.Items) {
        entries.push_back({.id = item.Id, .prop_id = item.PropId, .type = item.PropTypeId, .amount = item.Amount});
    }
    return entries;
}

void TradeRelist::Chosen(Editor&, const Row& row) {
    NetworkFactory::Send(request::交易_获取价格区间{.PropTypeId = row.Meta->Id});
}

void TradeRelist::Sell(Editor& editor) {
    const auto total = TradeSaleTotal(editor);
    if (!total) return;
    LogDebug("resell price is {0}", *total);
    NetworkFactory::Send(request::交易_重新上架{.Id = editor.Chosen()->Id, .TotalPrice = static_cast<int32_t>(*total)});
}

void TradeRelist::Receive(Editor& editor) {
    if (!editor.Chosen()) return;
    LogDebug("取回 {0}", editor.Chosen()->Name);
    NetworkFactory::Send(request::交易_物品下架{.Id = editor.Chosen()->Id});
}

void TradeRelist::OpenItem(const Row* row) {
    if (!row) return;
    LogDebug("-------- _selectedItem.Id = {0}", row->Id.ToString());
    // `Id` names the offer here, so the dialog is opened with `PropId`, the item itself.
    视图_道具实例详情::Show(row->PropId, row->Meta, {}, false);
}

std::vector<OfferEntry> BazaarListing::Entries(const ListPush& push) {
    LogDebug("On集市_获取未上架物品 {0}", push.Items.size());
    std::vector<OfferEntry> entries;
    for (const BazaarUnlistedRow& item : push.Items) {
        entries.push_back({.id = item.Id, .type = item.PropId, .amount = item.Amount, .units = 10000});
    }
    return entries;
}

void BazaarListing::Chosen(Editor& editor, const Row&) {
    editor.SetSinglePrice(BazaarPrices::kOne);
}

void BazaarListing::Sell(Editor& editor) {
    const auto& row = editor.Chosen();
    if (!row) return;
    LogDebug("出售 {0}", row->Name);
    if (!editor.AmountInField() || !editor.UnitsInField()) return 视图_冒泡消息::ShowMessage("输入有误");
    // Clamped once more, since the field's text may not have passed through `SetSinglePrice`: a 0
    // is offered at 100 fen.
    const int64_t unit = editor.Limits.Clamp(*editor.UnitsInField());
    LogDebug("寄售单价={0}", market::YuanText(unit));
    if (!market::OrderTotal(*editor.AmountInField(), unit, market::kBazaarMostTotalCents)) {
        return 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    }
    NetworkFactory::Send(request::集市_商品上架{
        .Id = row->Id, .Amount = static_cast<int32_t>(*editor.AmountInField()), .Price = market::YuanOf(unit)});
}

std::vector<OfferEntry> BazaarRelist::Entries(const ListPush& push) {
    std::vector<OfferEntry> entries;
    for (const BazaarGoodsRow& goods : push.Goods) {
        // The price is money: one that is no number leaves the offer out.
        const auto cents = market::CentsOf(goods.Price);
        if (!cents) continue;
        entries.push_back({.sn = goods.GoodSn, .type = goods.PropId, .amount = goods.Amount, .units = *cents});
    }
    return entries;
}

void BazaarRelist::Chosen(Editor& editor, const Row& row) {
    editor.SetSinglePrice(row.Units);
}

void BazaarRelist::Sell(Editor& editor) {
    if (!editor.Chosen()) return;
    LogDebug("resell price is {0}", editor.TotalPriceText);
    const auto total = SaleTotal(editor, market::kBazaarMostTotalCents);
    if (!total) return;
    // The sum is made in whole fen and turned into yuan last: 3 at 990 fen are sent as 29.7.
    NetworkFactory::Send(
        request::集市_商品重新上架{.GoodSn = editor.Chosen()->GoodSn, .TotalPrice = market::YuanOf(*total)});
}

void BazaarRelist::Receive(Editor& editor) {
    if (!editor.Chosen()) return;
    LogDebug("取回 {0}", editor.Chosen()->GoodSn);
    NetworkFactory::Send(request::集市_商品取回{.GoodSn = editor.Chosen()->GoodSn});
}

// The argument is unnamed and unused: this editor opens without a preselected row.
void 视图_集市_上架物品::Show(std::string) {
    GameManager::Run(WhenLoaded([](视图_集市_上架物品& editor) { editor.View->Show(); }));
}

void 视图_集市_重新上架::Show(std::string good_sn) {
    // The lambda owns its copy of the serial, as it may run after this call has returned.
    GameManager::Run(WhenLoaded([good_sn = std::move(good_sn)](视图_集市_重新上架& editor) {
        editor.View->Show();
        // Has to be in place before the answer to the list request that showing sends, because
        // `OnList` looks the serial up then.
        editor.SetSelectedGoodSn(good_sn);
    }));
}

// The template's members are defined in this source file, so each kind needs its line here for
// other sources to link; a new kind must be added.
template class OfferEditor<TradeListing>;
template class OfferEditor<TradeRelist>;
template class OfferEditor<BazaarListing>;
template class OfferEditor<BazaarRelist>;

}  // namespace vesk
