#pragma once

#include "client/net/game_utils.h"
#include "client/screens/shops/shop.h"
#include "shared/protocol/messages/currency.h"
#include "shared/protocol/messages/shops.h"

namespace vesk {

/// The rows of a list of entries; an entry whose item the table lacks is left out.
void ShowEntryRows(ShopBase& shop, const std::vector<ShopEntryRow>& entries, const std::string& currency_name);
/// A new price reaches the panel too when its offer is the chosen one.
void UpdateEntryPrice(ShopBase& shop, int16_t id, int32_t price);

/// The official mall: every offer in its own currency. It shows no balance; the currency bar does.
class 视图_商城 final : public BaseViewModel<视图_商城, ShopBase> {
public:
    /// Whether this account may pay, as the session last said.
    Property<bool> CanPay{this, "CanPay"};

    void OnClickBuy() override;

private:
    void OnShowStart() override;
    void On官方商城_获取列表V2(const push::官方商城_获取列表V2& push);
    // It carries nothing that the list doesn't: a new list brings the changes.
    void On官方商城_物品更新(const push::官方商城_物品更新&) {}

    PushHandler list_{this, &视图_商城::On官方商城_获取列表V2};
    PushHandler update_{this, &视图_商城::On官方商城_物品更新};
};

/// What tells the wish and jade shops apart, besides their messages: the property of the balance, the currency's name
/// and icon, and where the balances push carries it.
struct EntryCurrency {
    const char* balance_property;
    const char* name;
    const char* icon;
    int32_t push::货币_更新::* balance;
};
inline constexpr EntryCurrency kWishCrystals{"WishCrystal", "心愿水晶", "水晶", &push::货币_更新::心愿水晶};
inline constexpr EntryCurrency kJade{"Jade", "玉石", "玉石", &push::货币_更新::玉石};

/// A shop of one currency whose offers are an id, a price and an item, in the server's order.
template <class ListRequest, class ListPush, class UpdatePush, class BuyRequest, const EntryCurrency& kCurrency>
class EntryShop : public ShopBase {
public:
    /// The balance, formatted, under the property name of its currency.
    Property<std::string> BalanceProperty{this, kCurrency.balance_property};

    void OnClickBuy() override {
        NetworkFactory::Send(BuyRequest{.Id = static_cast<int16_t>(*Id), .Amount = Quantity()});
    }

private:
    void OnShowStart() override {
        ShowRightDetail = false;
        NetworkFactory::Send(ListRequest{});
    }
    void OnEntryList(const ListPush& push) {
        LogDebug("dicList is {0}", push.Items.size());
        ShowEntryRows(*this, push.Items, kCurrency.name);
    }
    void OnPriceUpdate(const UpdatePush& push) { UpdateEntryPrice(*this, push.Id, push.Price); }
    // Every offer is paid in the shop's one currency, which has no code of its own.
    std::optional<Held> HeldOf(CurrencyTypeCode) const override {
        if (!Balances()) return std::nullopt;
        return Held{kCurrency.name, kCurrency.icon, *Balances().*kCurrency.balance};
    }
    void OnBalances(const push::货币_更新& push) override {
        BalanceProperty = GameUtils::FormatMoney(push.*kCurrency.balance).text;
        LogDebug("{0} is {1}", kCurrency.balance_property, BalanceProperty);
    }

    PushHandler list_{this, &EntryShop::OnEntryList};
    PushHandler update_{this, &EntryShop::OnPriceUpdate};
};

/// The wish shop, paid in wish crystals.
class 视图_心愿商店 final
    : public BaseViewModel<视图_心愿商店,
                           EntryShop<request::心愿商店_获取列表, push::心愿商店_获取列表, push::心愿商店_物品更新,
                                     request::心愿商店_购买物品, kWishCrystals>> {
public:
    视图_心愿商店() { Title = "心愿商店"; }
};

/// The jade shop, paid in jade.
class 视图_玉石商店 final
    : public BaseViewModel<视图_玉石商店, EntryShop<request::玉石商店_获取列表, push::玉石商店_获取列表,
                                                    push::玉石商店_物品更新, request::玉石商店_购买物品, kJade>> {
public:
    视图_玉石商店() { Title = "玉石商店"; }
};

}  // namespace vesk
