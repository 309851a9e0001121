/*
 * Keeps a shop's offers, the row chosen among them and the purchase panel in step. ShowOffers
 * takes a list, and MakeRow and Fill turn its offers into rows. A click copies the row into the
 * panel, after which each change of amount or price runs through UpdateTotalPrice to ShowHeld.
 * ShowHeld also runs when balances arrive, so what the player holds and whether it suffices follow
 * both.
 */
#include "client/screens/shops/shop.h"

#include "client/net/currency.h"
#include "client/net/game_utils.h"
#include "foundation/text/parse.h"

namespace vesk {

void ShopItemViewModel::ShowItem(const PropObject& prop, bool display_name) {
    PropId = prop.Id;
    Name = display_name ? prop.DisplayName() : prop.Name;
    Desc = prop.Desc;
    Sprite = prop.Icon;
    Quality = prop.Quality;
}

// Price keeps the raw figure while the text goes no lower than 1: a price of 0 reads as 1, just as
// SetSinglePrice shows it in the panel.
void ShopItemViewModel::SetPrice(int32_t price, std::string currency_name) {
    Price = price;
    CurrencyName = std::move(currency_name);
    // As the panel shows and counts it.
    PriceText = Format("{0} {1}", std::max(price, 1), CurrencyName);
}

void ShopItemViewModel::SetQuota(ShopQuotaType type, int32_t value, int32_t remaining) {
    QuotaType = type;
    QuotaValue = value;
    BuyAmount = remaining;
    ShowQuota = type != ShopQuotaType::无限购;
    // Indexed by the number of the quota type, so the order here must follow the enum; a number
    // past the end gets the general word instead. With a limit of 5, a remainder of 7 reads 5/5
    // and one of -2 reads 0/5. BuyAmount keeps the remainder unclamped.
    static constexpr const char* kPeriods[] = {"", "每日限购", "每周限购", "每月限购", "终身限购"};
    const auto period = static_cast<size_t>(type);
    // No limit is below 0, and what remains lies between none and the limit: a quota beyond those can't be, and the
    // player sees the nearest one that can, or none.
    QuotaText = !ShowQuota || value < 0
                    ? ""
                    : Format("{0} {1}/{2}", period < std::size(kPeriods) ? kPeriods[period] : "限购",
                             std::clamp(remaining, 0, value), value);
}

void ShopBase::OnClickItem(ShopItemViewModel& row) {
    // Clearing comes before setting, so a second click on the chosen row leaves it chosen.
    ViewModelList.ForEachMade([](size_t, ShopItemViewModel& other) { other.Selected = false; });
    row.Selected = true;
    selected_ = std::static_pointer_cast<ShopItemViewModel>(std::const_pointer_cast<Owner>(row.Pin()));
    Id = row.Id;
    PropName = row.Name;
    Desc = row.Desc;
    Sprite = row.Sprite;
    Quality = row.Quality;
    PriceCurrency = row.CurrencyName;
    QuotaText = row.QuotaText;
    // The cap and the open panel must be set before SetTotalAmount, which does nothing while the
    // panel is closed and limits the amount to this cap.
    Amount = kMostAmount;
    ShowRightDetail = true;
    SetTotalAmount(1);
    SetSinglePrice(row.Price);
    ShowHeld();
}

// An amount of 0 or less becomes 1 and one above the cap becomes the cap. The int64_t parameter
// lets callers step past the int32_t range before the limit applies.
void ShopBase::SetTotalAmount(int64_t value) {
    if (!ShowRightDetail) return;
    value = value <= 0 ? 1 : std::min<int64_t>(value, Amount);
    TotalAmount = ToText(value);
    LogDebug("this.TotalAmount is {0},{1},{2}", value, Amount, TotalAmount);
    UpdateTotalPrice();
}

void ShopBase::SetSinglePrice(int32_t value) {
    SinglePrice = value > 1 ? ToText(value) : "1";
    UpdateTotalPrice();
}

void ShopBase::UpdateTotalPrice() {
    const int64_t amount = Parse<int32_t>(*TotalAmount).value_or(0);
    const int64_t price = Parse<int32_t>(*SinglePrice).value_or(0);
    LogDebug("amount={0},price={1}", amount, price);
    // Both factors are 64 bits wide, as 3 items at 2,000,000,000 make 6,000,000,000, which int32_t
    // can't hold.
    TotalPrice = amount * price;
    TotalPriceText = GameUtils::FormatMoney(TotalPrice).text;
    ShowHeld();
}

void ShopBase::OnAddAmount() {
    if (TotalAmount->empty()) TotalAmount = "1";
    SetTotalAmount(int64_t{Quantity()} + 1);
}

void ShopBase::OnReduceAmount() {
    if (TotalAmount->empty()) TotalAmount = "1";
    // At an amount of 1 this passes 0, which SetTotalAmount turns back into 1.
    SetTotalAmount(int64_t{Quantity()} - 1);
}

void ShopBase::OnAmountValueChanged(const std::string& text) {
    LogDebug("value changed to {0}", text);
    if (text.empty()) return SetTotalAmount(1);
    // Text that doesn't parse leaves the last amount and total as they were.
    if (const auto value = Parse<int32_t>(text)) SetTotalAmount(*value);
}

int32_t ShopBase::Quantity() const {
    return Parse<int32_t>(*TotalAmount).value_or(0);
}

std::shared_ptr<ShopItemViewModel> ShopBase::MakeRow(const ShopOffer& offer) {
    auto row = std::make_shared<ShopItemViewModel>();
    // The command refers to its row without owning it; a shared pointer here would make the row
    // keep itself alive.
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    Fill(*row, offer);
    LogDebug("添加 {0}", row->Name);
    return row;
}

bool ShopBase::Fill(ShopItemViewModel& row, const ShopOffer& offer) const {
    // The chosen row keeps its offer: the panel and a purchase go by it.
    if (row.Selected) return false;
    row.Id = offer.id;
    row.Order = offer.order;
    // An item that the table lacks is still sold, at its real price.
    if (const auto prop = MetaTable<PropObject>::ById(offer.prop_id)) {
        row.ShowItem(*prop, look_.display_names);
    } else {
        row.Name = "";
        row.Desc = "";
        row.Sprite = "";
        row.Quality = {};
    }
    // Set for both branches, as ShowItem fills it only when the table has the item.
    row.PropId = offer.prop_id;
    row.Currency = offer.currency;
    // An empty currency name in the look means that each offer shows its own currency.
    if (look_.currency_name.empty()) {
        row.SetPrice(offer.price, offer.currency);
    } else {
        row.SetPrice(offer.price, look_.currency_name);
    }
    row.SetQuota(offer.quota_type, offer.quota_value, offer.remaining);
    row.ShowBuyAmount = look_.show_buy_amount;
    return true;
}

void ShopBase::ShowOffers(std::vector<ShopOffer> offers, OfferLook look) {
    ClearSelection();
    // The look must be in place before the offers are assigned, because Fill reads it for the
    // names, the currency and the amount. ShowHeld comes last, since with nothing chosen it takes
    // the currency from the first offer.
    look_ = std::move(look);
    ViewModelList.Assign(std::move(offers));
    ShowHeld();
}

void ShopBase::UpdateOffer(int32_t id, const std::function<void(ShopOffer&, ShopItemViewModel*)>& change) {
    const auto index = ViewModelList.FindEntry([&](const ShopOffer& offer) { return offer.id == id; });
    if (index) ViewModelList.Update(*index, change);
}

void ShopBase::ShowContracts(const std::vector<ShopItemContract>& contracts, bool display_names) {
    std::vector<ShopOffer> offers;
    offers.reserve(contracts.size());
    bool in_order = true;
    uint8_t last_order = 0;
    for (const ShopItemContract& contract : contracts) {
        // Equal neighbours count as ordered: 1, 3, 3 passes, while 1, 3, 2 fails at the 2. The
        // stable sort keeps offers of equal order as they were sent.
        in_order = in_order && last_order <= contract.Order;
        last_order = contract.Order;
        offers.push_back({.id = contract.ShopItemId,
                          .prop_id = contract.PropId,
                          .price = contract.Price,
                          .quota_value = contract.QuotaValue,
                          .remaining = contract.RemainAmount,
                          .order = contract.Order,
                          .currency = contract.CurrencyType,
                          .quota_type = contract.ShopQuotaType});
    }
    // A server sends them in order as a rule: a long list is then walked once, not sorted.
    if (!in_order) std::ranges::stable_sort(offers, {}, &ShopOffer::order);
    ShowOffers(std::move(offers), {.display_names = display_names});
}

// Gives nothing until a first balances push has arrived, or when the currency is the unknown one;
// ShowHeld then blanks the balance.
std::optional<ShopBase::Held> ShopBase::HeldOf(CurrencyTypeCode currency) const {
    if (!balances_ || currency == CurrencyTypeCode::未知类型) return std::nullopt;
    return Held{Format("{0}", currency), CurrencyIcon(currency), BalanceOf(*balances_, currency)};
}

CurrencyTypeCode ShopBase::ShopCurrency() const {
    return ViewModelList.empty() ? CurrencyTypeCode::未知类型 : ViewModelList.Entries().front().currency;
}

void ShopBase::KeepBalances(const push::货币_更新& push) {
    // Stored before ShowHeld runs, because HeldOf reads the balance from this copy.
    balances_ = push;
    OnBalances(push);
    ShowHeld();
}

void ShopBase::ShowHeld() {
    const bool chosen = ShowRightDetail && selected_;
    // The chosen row decides the currency, since offers in one list may differ in it; otherwise
    // the first offer does.
    const CurrencyTypeCode currency = chosen ? selected_->Currency : ShopCurrency();
    const std::optional<Held> held = HeldOf(currency);
    const std::string amount = held ? GameUtils::FormatMoney(held->amount).text : "";
    BalanceName = held && shows_balance_ ? held->name : "";
    BalanceIcon = held ? held->icon : "";
    BalanceText = amount;
    HeldText = held && chosen ? Format("{0} {1}", amount, held->name) : "";
    // Only a known balance below the total of a chosen offer counts as too little: 100 held
    // against 150 is false, but an unknown balance is true.
    Affordable = !held || !chosen || held->amount >= TotalPrice;
}

std::string CurrencyIcon(CurrencyTypeCode currency) {
    switch (currency) {
        using enum CurrencyTypeCode;
        case 银币:
            return "银币";
        case 玉石:
            return "玉石";
        case 元宝:
            return "元宝";
        case 帮贡:
            return "帮贡";
        case 帮战积分:
            return "帮战积分";
        case 粮食:
            return "粮食";
        // The one case whose icon name differs from the enumerator's.
        case 虚拟元宝:
            return "绑定元宝";
        case 水晶:
            return "水晶";
        default:
            return "";
    }
}

}  // namespace vesk
