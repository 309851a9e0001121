#pragma once

#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/codes/item_codes.h"
#include "shared/codes/trade_codes.h"
#include "shared/meta/rows/items.h"
#include "shared/model/items.h"
#include "shared/protocol/messages/currency.h"

namespace vesk {

/// An offer of a shop: an item, its unit price, and how many more the player may buy of it.
struct ShopItemViewModel : Bindable {
    Property<int32_t> Id{this, "Id"};  ///< the shop's number for the offer, sent back when buying
    int32_t PropId = 0;
    uint8_t Order = 0;
    /// What the offer is paid in.
    CurrencyTypeCode Currency{};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Desc{this, "Desc"};
    Property<int32_t> Price{this, "Price"};
    Property<std::string> CurrencyName{this, "CurrencyName"};
    /// Such as "100 银币".
    Property<std::string> PriceText{this, "PriceText"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<QualityTypeCode> Quality{this, "Quality"};
    Property<ShopQuotaType> QuotaType{this, "QuotaType"};
    Property<int32_t> QuotaValue{this, "QuotaValue"};
    Property<int32_t> BuyAmount{this, "BuyAmount"};
    Property<bool> ShowQuota{this, "ShowQuota"};
    /// Such as "每日限购 3/5"; empty without a limit.
    Property<std::string> QuotaText{this, "QuotaText"};
    Property<bool> Selected{this, "Selected"};
    Command ClickCommand{this, "ClickCommand"};
    // Kept for layouts of the stock and global limits that no shop here sends.
    Property<int32_t> GlobalMax{this, "GlobalMax"}, PersonalMax{this, "PersonalMax"}, Stock{this, "Stock"},
        FreeAmount{this, "FreeAmount"};
    Property<bool> ShowBuyAmount{this, "ShowBuyAmount"}, IsUiReady{this, "IsUiReady"};

    /// The item's name, text, icon and quality; `display_name` picks its long name.
    void ShowItem(const PropObject& prop, bool display_name);
    void SetPrice(int32_t price, CurrencyTypeCode currency) { SetPrice(price, Format("{0}", currency)); }
    void SetPrice(int32_t price, std::string currency_name);
    void SetQuota(ShopQuotaType type, int32_t value, int32_t remaining);
};

/// What a shop's row is made of once it is seen: small, so that a long list costs little until then.
struct ShopOffer {
    int32_t id = 0;
    int32_t prop_id = 0;
    int32_t price = 0;
    int32_t quota_value = 0;
    int32_t remaining = 0;
    uint8_t order = 0;
    CurrencyTypeCode currency{};
    ShopQuotaType quota_type = ShopQuotaType::无限购;
};

/// How a list's rows show their offers.
struct OfferLook {
    /// The item's long name.
    bool display_names = false;
    /// The name of the currency of offers that name none; empty where they do.
    std::string currency_name;
    /// How many more may be bought.
    bool show_buy_amount = false;
};

/// What every shop has: a list of offers, the panel of the chosen one, and the quantity to buy of it, from 1 to 99999.
/// Each shop says where its list comes from and what a purchase sends.
class ShopBase : public ScreenBase {
public:
    static constexpr int32_t kMostAmount = 99999;

    /// Its rows are made as they are seen, so a list of any length costs a frame what its rows in view cost.
    /// A new list shows its offers in the rows already made, but for the chosen one.
    EntryList<ShopOffer, ShopItemViewModel> ViewModelList{
        this, "ViewModelList", [this](const ShopOffer& offer) { return MakeRow(offer); },
        [this](ShopItemViewModel& row, const ShopOffer& offer) { return Fill(row, offer); }};
    Property<bool> ShowRightDetail{this, "ShowRightDetail"};
    Property<int32_t> Id{this, "Id"};
    Property<std::string> PropName{this, "PropName"};
    Property<std::string> Desc{this, "Desc"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<QualityTypeCode> Quality{this, "Quality"};
    Property<int32_t> Amount{this, "Amount"};
    Property<std::string> TotalAmount{this, "TotalAmount"};
    Property<std::string> SinglePrice{this, "SinglePrice"};
    /// In 64 bits, so that no total wraps.
    Property<int64_t> TotalPrice{this, "TotalPrice"};
    /// The same, with thousands separators.
    Property<std::string> TotalPriceText{this, "TotalPriceText"};
    /// The limit of the chosen offer, such as "每日限购 3/5".
    Property<std::string> QuotaText{this, "QuotaText"};
    /// The currency of the chosen offer, for the panel.
    Property<std::string> PriceCurrency{this, "PriceCurrency"};
    /// What the player has of the chosen offer's currency, such as "48,800 银币"; empty until the balances are known.
    Property<std::string> HeldText{this, "HeldText"};
    /// Whether that covers the total.
    Property<bool> Affordable{this, "Affordable", true};
    Action AddAmountCommand{this, "AddAmountCommand", [this] { OnAddAmount(); }};
    Action ReduceAmountCommand{this, "ReduceAmountCommand", [this] { OnReduceAmount(); }};
    Action BuyCommand{this, "BuyCommand", [this] { OnClickBuy(); }};
    Action AmountValueChanged{this, "AmountValueChanged", [this](std::string text) { OnAmountValueChanged(text); }};

    // For the one layout of every shop.
    Property<std::string> Title{this, "Title"};
    /// The balance that the shop shows, and the currency's name and icon; no name hides it. It is of the currency that
    /// the chosen offer is paid in, and of the shop's own before one is chosen.
    Property<std::string> BalanceName{this, "BalanceName"};
    Property<std::string> BalanceIcon{this, "BalanceIcon"};
    Property<std::string> BalanceText{this, "BalanceText"};
    /// Buttons that lead to other shops, while `ShowOtherShopList` holds.
    struct OtherShopViewModel : Bindable {
        Property<std::string> Title{this, "Title"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    ObservableList<OtherShopViewModel> OtherShops{this, "OtherShops"};
    Property<bool> ShowOtherShopList{this, "ShowOtherShopList"};

    void OnClickItem(ShopItemViewModel& row);
    void SetTotalAmount(int64_t value);
    void SetSinglePrice(int32_t value);
    void UpdateTotalPrice();
    void OnAddAmount();
    void OnReduceAmount();
    /// Text that is no whole number within 32 bits is ignored.
    void OnAmountValueChanged(const std::string& text);
    virtual void OnClickBuy() = 0;

    /// The quantity to send: `TotalAmount` as a number, 0 if nothing is chosen.
    int32_t Quantity() const;

    /// The offer's row as it is shown, with its click command.
    std::shared_ptr<ShopItemViewModel> MakeRow(const ShopOffer& offer);
    /// Brings a row up to an offer; false, and the row is left as it is, while it is the chosen one.
    bool Fill(ShopItemViewModel& row, const ShopOffer& offer) const;
    /// A new list, as one change; nothing is chosen after it.
    void ShowOffers(std::vector<ShopOffer> offers, OfferLook look = {});
    /// Changes the offer of that id, and its row if it is made.
    void UpdateOffer(int32_t id, const std::function<void(ShopOffer&, ShopItemViewModel*)>& change);

protected:
    /// What the player has of a currency, by the name and icon under which the shop shows it.
    struct Held {
        std::string name;
        std::string icon;
        int64_t amount = 0;
    };
    /// None until the balances are known; a shop whose offers name no currency of their own says which it is paid in.
    virtual std::optional<Held> HeldOf(CurrencyTypeCode currency) const;
    /// The currency that the shop shows before an offer is chosen: by default that of its first offer.
    virtual CurrencyTypeCode ShopCurrency() const;
    /// Told of every new set of balances, after the shop has kept it.
    virtual void OnBalances(const push::货币_更新&) {}
    /// The latest balances, if any came.
    const std::optional<push::货币_更新>& Balances() const { return balances_; }
    /// Whether the shop shows a balance beside its title; the mall leaves it to the currency bar.
    bool shows_balance_ = true;

    /// A list of offers that the server keeps, sorted by their order. Nothing is chosen after it.
    void ShowContracts(const std::vector<ShopItemContract>& contracts, bool display_names);
    /// Before a new list: nothing is chosen.
    void ClearSelection() {
        ShowRightDetail = false;
        selected_.reset();
    }
    /// Shows the balance and what is held against the total, in the currency that will be charged.
    void ShowHeld();

private:
    void KeepBalances(const push::货币_更新& push);

    OfferLook look_;
    /// Held, so that the chosen row stays the one that its offer shows.
    std::shared_ptr<ShopItemViewModel> selected_;
    std::optional<push::货币_更新> balances_;

    PushHandler balances_handler_{this, &ShopBase::KeepBalances, Via::Both};
};

/// The name of a currency's icon; empty for one that has none.
std::string CurrencyIcon(CurrencyTypeCode currency);

}  // namespace vesk
