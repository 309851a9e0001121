/*
 * Feeds the mall's list and the entry shops' lists into the shared shop base, which keeps the
 * offers and draws the rows. The two free functions serve shops whose entries carry no currency of
 * their own, so the caller names it for the whole list.
 */
#include "client/screens/shops/server_shops.h"

#include "client/net/game_manager.h"
#include "client/net/game_utils.h"

namespace vesk {

void 视图_商城::OnShowStart() {
    Title = "商城";
    CanPay = *GameManager::CanPay;
    ShowRightDetail = false;
    shows_balance_ = false;
    NetworkFactory::Send(request::官方商城_获取列表V2{});
}

void 视图_商城::On官方商城_获取列表V2(const push::官方商城_获取列表V2& push) {
    ShowContracts(push.Items, /*display_names=*/false);
}

void 视图_商城::OnClickBuy() {
    NetworkFactory::Send(request::官方商城_购买物品{.Id = static_cast<int16_t>(*Id), .Amount = Quantity()});
}

void ShowEntryRows(ShopBase& shop, const std::vector<ShopEntryRow>& entries, const std::string& currency_name) {
    std::vector<ShopOffer> offers;
    offers.reserve(entries.size());
    for (const ShopEntryRow& entry : entries) {
        if (!MetaTable<PropObject>::ById(entry.PropId)) {
            LogDebug("没有找到 {0}", entry.PropId);
            continue;
        }
        offers.push_back({.id = entry.Id, .prop_id = entry.PropId, .price = entry.Price});
    }
    shop.ShowOffers(std::move(offers), {.currency_name = currency_name, .show_buy_amount = true});
}

void UpdateEntryPrice(ShopBase& shop, int16_t id, int32_t price) {
    // The offer takes the price even when no row exists for it yet, so a row made later shows the
    // new one.
    shop.UpdateOffer(id, [&](ShopOffer& offer, ShopItemViewModel* row) {
        offer.price = price;
        if (!row) return;
        row->SetPrice(price, row->CurrencyName);
        row->ShowBuyAmount = true;
        // Setting the single price also recomputes the total: with 3 chosen, a new price of 50
        // makes it 150.
        if (row->Selected && shop.ShowRightDetail) shop.SetSinglePrice(price);
    });
}

}  // namespace vesk
