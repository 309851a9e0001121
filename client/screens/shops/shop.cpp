#include "client/screens/shops/shop.h"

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

void ShopItemViewModel::SetPrice(int32_t price, std::string currency_name) {
    Price = price;
    CurrencyName = std::move(currency_name);
    PriceText = Format("{0} {1}", price, CurrencyName);
}

void ShopItemViewModel::SetQuota(ShopQuotaType type, int32_t value, int32_t remaining) {
    QuotaType = type;
    QuotaValue = value;
    BuyAmount = remaining;
    ShowQuota = type != ShopQuotaType::无限购;
    static constexpr const char* kPeriods[] = {"", "每日限购", "每周限购", "每月限购", "终身限购"};
    const auto period = static_cast<size_t>(type);
    QuotaText = !ShowQuota
                    ? ""
                    : Format("{0} {1}/{2}", period < std::size(kPeriods) ? kPeriods[period] : "限购", remaining, value);
}

void ShopBase::OnClickItem(ShopItemViewModel& row) {
    for (const auto& other : ViewModelList) other->Selected = false;
    row.Selected = true;
    Id = row.Id;
    PropName = row.Name;
    Desc = row.Desc;
    Sprite = row.Sprite;
    Quality = row.Quality;
    PriceCurrency = row.CurrencyName;
    QuotaText = row.QuotaText;
    Amount = kMostAmount;
    ShowRightDetail = true;
    SetTotalAmount(1);
    SetSinglePrice(row.Price);
}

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
    TotalPrice = amount * price;
    TotalPriceText = GameUtils::FormatMoney(TotalPrice).text;
}

void ShopBase::OnAddAmount() {
    if (TotalAmount->empty()) TotalAmount = "1";
    SetTotalAmount(int64_t{Quantity()} + 1);
}

void ShopBase::OnReduceAmount() {
    if (TotalAmount->empty()) TotalAmount = "1";
    SetTotalAmount(int64_t{Quantity()} - 1);
}

void ShopBase::OnAmountValueChanged(const std::string& text) {
    LogDebug("value changed to {0}", text);
    if (text.empty()) return SetTotalAmount(1);
    if (const auto value = Parse<int32_t>(text)) SetTotalAmount(*value);
}

int32_t ShopBase::Quantity() const {
    return Parse<int32_t>(*TotalAmount).value_or(0);
}

void ShopBase::AddOne(const std::shared_ptr<ShopItemViewModel>& row) {
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    LogDebug("添加 {0}", row->Name);
    ViewModelList.Add(row);
}

void ShopBase::ShowContracts(const std::vector<ShopItemContract>& contracts, bool display_name) {
    ClearSelection();
    ViewModelList.Rebuild([&] {
        for (const ShopItemContract& contract : contracts) {
            auto row = std::make_shared<ShopItemViewModel>();
            row->Id = contract.ShopItemId;
            row->Order = contract.Order;
            // An item that the table lacks is still sold, at its real price.
            if (const auto prop = MetaTable<PropObject>::ById(contract.PropId)) row->ShowItem(*prop, display_name);
            row->PropId = contract.PropId;
            row->SetPrice(contract.Price, contract.CurrencyType);
            row->SetQuota(contract.ShopQuotaType, contract.QuotaValue, contract.RemainAmount);
            AddOne(row);
        }
    });
    ViewModelList.Sort([](const ShopItemViewModel& a, const ShopItemViewModel& b) { return a.Order < b.Order; });
}

std::string ShopBase::ShowBalance(std::string name, std::string icon, int64_t amount) {
    BalanceName = std::move(name);
    BalanceIcon = std::move(icon);
    BalanceText = GameUtils::FormatMoney(amount).text;
    return BalanceText;
}

}  // namespace vesk
