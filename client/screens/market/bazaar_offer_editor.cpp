/*
 * Runs the two editors in which a seller sets amount and price: one lists an item from the bag of
 * unlisted goods, the other relists an existing offer. The shared template handles rows, selection
 * and fields, while its `Kind` turns the push into entries, sends the request and says through
 * `kWholeOffer` whether the amount is fixed. A push rebuilds the rows and selects one at once,
 * which fills the panel. Amount and unit price live as text in bound properties; each change
 * recomputes the total from that text in fen, and `Sell` reads the same text again.
 */
#include "client/screens/market/bazaar_offer_editor.h"

#include "client/net/game_manager.h"
#include "client/screens/market/amounts.h"
#include "client/ui/notices/toast.h"
#include "shared/meta/tables.h"

namespace vesk {

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::Show(std::string good_sn) {
    // The serial is moved into the callback, which may run after this function has returned. Only
    // the relist editor uses it; for a listing it is ignored.
    GameManager::Run(Self::WhenLoaded([good_sn = std::move(good_sn)](Self& editor) {
        editor.View->Show();
        if constexpr (Kind::kWholeOffer) editor.SetSelectedGoodSn(good_sn);
    }));
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnStart() {
    ViewModelList.Clear();
    SellCommand = [this] { OnClickSell(); };
    AddAmountCommand = [this] { OnAddAmount(); };
    ReduceAmountCommand = [this] { OnReduceAmount(); };
    AddPriceCommand = [this] { OnAddPrice(); };
    ReducePriceCommand = [this] { OnReducePrice(); };
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnList(const typename Kind::ListPush& push) {
    const std::vector<BazaarEditorEntry> entries = Kind::Entries(push);
    ViewModelList.Rebuild([&] {
        for (const BazaarEditorEntry& entry : entries) {
            // Counts rows made, so entries skipped for an unknown prop do not use up the limit.
            if (ViewModelList.size() == kMostRows) break;
            const auto meta = MetaTable<PropObject>::ById(entry.prop_id);
            if (!meta) continue;
            const auto row = ViewModelList.Emplace();
            row->Id = entry.id;
            row->GoodSn = entry.sn;
            row->Meta = meta;
            row->Cents = entry.cents;
            row->Amount = entry.amount;
            row->Name = meta->Name;
            row->Sprite = meta->Icon;
            row->Quality = meta->Quality;
            row->Price = market::YuanOf(entry.cents);
            // Three of an item read "×3" in the listing; a relist puts the unit price in front,
            // since that offer already has one.
            row->Caption = Kind::kWholeOffer ? Format("¥{0} ×{1}", market::YuanText(entry.cents), entry.amount)
                                             : Format("×{0}", entry.amount);
            row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
        }
    });
    if (ViewModelList.empty()) {
        // What was chosen is gone (taken back, or sold and cleared): its panel no longer offers to act on it.
        selected_ = nullptr;
        HasSelection = false;
        return;
    }
    std::shared_ptr<BazaarOfferRow> chosen;
    if (!preselect_.empty())
        chosen = ViewModelList.Find([&](const BazaarOfferRow& row) { return row.GoodSn == preselect_; });
    // Each push that yields rows selects anew: the preselected serial if it is found, else the
    // first row. Index 0 exists because the empty list returned above.
    OnClickItem(chosen ? *chosen : *ViewModelList[0]);
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnClickItem(BazaarOfferRow& row) {
    for (const auto& other : ViewModelList) other->Selected = false;
    row.Selected = true;
    // Set before the amount and price below, because `SetTotalAmount` does nothing without a
    // selection and takes its limit from it.
    selected_ = std::static_pointer_cast<BazaarOfferRow>(std::const_pointer_cast<Owner>(row.Pin()));
    HasSelection = true;
    SelectedAmount = row.Amount;
    SelectedDesc = row.Meta->Desc;
    SelectedName = row.Meta->Name;
    SelectedPrice = row.Price;
    SelectedSprite = row.Meta->Icon;
    SelectedQuality = row.Meta->Quality;
    if constexpr (Kind::kWholeOffer) {
        // Both calls recompute the total. After the first it still uses the price left in the
        // field by the former selection; the second brings in this row's price.
        SetTotalAmount(row.Amount);
        SetSinglePrice(row.Cents);
    } else {
        // A listing starts at one unit for 100 fen, that is 1 yuan, whatever price the row holds.
        SetTotalAmount(1);
        SetSinglePrice(100);
    }
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::SetTotalAmount(int64_t n) {
    if (!selected_) return;
    // A relist covers the whole offer, so that the total sent is the one shown.
    const int32_t amount =
        Kind::kWholeOffer ? std::max(*selected_->Amount, 0) : market::ClampAmount(n, selected_->Amount);
    TotalAmount = Format("{0}", amount);
    if constexpr (!Kind::kWholeOffer) {
        LogDebug("this.TotalAmount is {0},{1},{2}", amount, selected_->Amount, TotalAmount);
    }
    UpdateTotalPrice();
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::SetSinglePrice(int64_t cents) {
    SinglePrice = market::YuanText(AtLeastOneFen(cents));
    UpdateTotalPrice();
}

template <class Self, class Kind>
std::optional<int32_t> BazaarOfferEditor<Self, Kind>::AmountInField() const {
    const auto amount = market::WholeNumber(*TotalAmount, 0);
    // The range is checked on the 64-bit value before narrowing: 3000000000 is above 2147483647
    // and gives no amount instead of a wrapped one. Zero passes here, so callers must judge it
    // themselves.
    if (!amount || *amount < 0 || *amount > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*amount);
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::UpdateTotalPrice() {
    // Text that cannot be read counts as 0 here, so the total can always be shown; `Sell` treats
    // the same case as an error.
    const int64_t amount = AmountInField().value_or(0);
    const int64_t cents = market::CentsOfText(*SinglePrice).value_or(0);
    // Brings the field to the one spelling that `YuanText` gives for its value, and writes only
    // when the text differs, so a field already in that form is left alone.
    if (const std::string text = market::YuanText(cents); text != *SinglePrice) SinglePrice = text;
    LogDebug("amount={0},price={1}", amount, SinglePrice);
    const auto total = market::TotalOf(cents, amount);
    TotalPrice = total ? market::YuanOf(*total) : 0.0f;
    TotalPriceText = total ? market::PriceText(*total) : "—";
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnAddAmount() {
    if (const auto amount = market::Stepped(TotalAmount, 1)) SetTotalAmount(*amount);
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnReduceAmount() {
    if (const auto amount = market::Stepped(TotalAmount, -1)) SetTotalAmount(*amount);
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnAddPrice() {
    // An empty field counts as 1 yuan before the step, so adding gives 100 + 100 = 200 fen.
    if (SinglePrice->empty()) SinglePrice = "1";
    if (const auto cents = market::CentsOfText(*SinglePrice)) SetSinglePrice(*cents + 100);
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnReducePrice() {
    if (SinglePrice->empty()) SinglePrice = "1";
    // A step is a whole yuan: 150 fen becomes 50. From 100 the result is 0, which `SetSinglePrice`
    // passes through `AtLeastOneFen` before it reaches the field.
    if (const auto cents = market::CentsOfText(*SinglePrice)) SetSinglePrice(*cents - 100);
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnAmountValueChanged(const std::string& text) {
    LogDebug("value changed to {0}", text);
    if (const auto amount = market::WholeNumber(text)) SetTotalAmount(*amount);
}

template <class Self, class Kind>
void BazaarOfferEditor<Self, Kind>::OnPriceValueChanged(const std::string& text) {
    LogDebug("price changed to {0}", text);
    // Clearing the field resets the price to 1 yuan, whereas text that is no price leaves
    // `SinglePrice` and the total as they were.
    if (text.empty()) return SetSinglePrice(100);
    if (const auto cents = market::CentsOfText(text)) SetSinglePrice(*cents);
}

std::vector<BazaarEditorEntry> BazaarListing::Entries(const ListPush& push) {
    LogDebug("On集市_获取未上架物品 {0}", push.Items.size());
    std::vector<BazaarEditorEntry> entries;
    for (const BazaarUnlistedRow& item : push.Items) {
        // No price is read from an unlisted item, so 10000 fen fills the row's `Price`; the
        // editable price starts from `OnClickItem` instead. The serial stays empty, as `Sell`
        // identifies the item by `Id`.
        entries.push_back({.id = item.Id, .prop_id = item.PropId, .amount = item.Amount, .cents = 10000});
    }
    return entries;
}

void BazaarListing::Sell(视图_集市_上架物品& editor) {
    const auto& row = editor.Chosen();
    if (!row) return;
    LogDebug("出售 {0}", row->Name);
    const auto amount = editor.AmountInField();
    const auto cents = market::CentsOfText(*editor.SinglePrice);
    if (!amount || !cents) return 视图_冒泡消息::ShowMessage("输入有误");
    // The unit price is adjusted before the check, so the total held against the limit belongs to
    // the price that is sent.
    const int64_t unit = AtLeastOneFen(*cents);
    LogDebug("寄售单价={0}", market::YuanText(unit));
    if (!market::OrderTotal(*amount, unit, market::kBazaarMostTotalCents)) {
        return 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    }
    NetworkFactory::Send(request::集市_商品上架{.Id = row->Id, .Amount = *amount, .Price = market::YuanOf(unit)});
}

std::vector<BazaarEditorEntry> BazaarRelist::Entries(const ListPush& push) {
    std::vector<BazaarEditorEntry> entries;
    for (const BazaarGoodsRow& goods : push.Goods) {
        // The price is money: one that is no number leaves the offer out.
        const auto cents = market::CentsOf(goods.Price);
        if (!cents) continue;
        // Relisted rows carry a serial and no `Id`; selling again and taking back both name the
        // offer by that serial.
        entries.push_back({.sn = goods.GoodSn, .prop_id = goods.PropId, .amount = goods.Amount, .cents = *cents});
    }
    return entries;
}

void BazaarRelist::Sell(视图_集市_重新上架& editor) {
    if (!editor.Chosen()) return;
    LogDebug("resell price is {0}", editor.TotalPriceText);
    const auto amount = editor.AmountInField();
    const auto cents = market::CentsOfText(*editor.SinglePrice);
    // An unreadable amount or price ends in the same message as a refused total. Unlike a listing,
    // which sends the unit price, a relist sends the total: 3 units at 990 fen go out as 29.7
    // yuan, not 9.9.
    const auto total =
        amount && cents ? market::OrderTotal(*amount, *cents, market::kBazaarMostTotalCents) : std::nullopt;
    if (!total) return 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    NetworkFactory::Send(
        request::集市_商品重新上架{.GoodSn = editor.Chosen()->GoodSn, .TotalPrice = market::YuanOf(*total)});
}

void 视图_集市_重新上架::OnClickReceive() {
    if (!Chosen()) return;
    LogDebug("取回 {0}", Chosen()->GoodSn);
    // Only sends the request; the rows and the selection stay until the next push reaches
    // `OnList`.
    NetworkFactory::Send(request::集市_商品取回{.GoodSn = Chosen()->GoodSn});
}

// The template bodies are in this source file, so each editor type must be instantiated here,
// after them, for other files to link.
template class BazaarOfferEditor<视图_集市_上架物品, BazaarListing>;
template class BazaarOfferEditor<视图_集市_重新上架, BazaarRelist>;

}  // namespace vesk
