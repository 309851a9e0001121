#include "client/screens/shops/server_shops.h"

#include "client/net/game_manager.h"
#include "client/net/game_utils.h"

namespace vesk {

void 视图_商城::OnShowStart() {
    Title = "商城";
    CanPay = *GameManager::CanPay;
    ShowRightDetail = false;
    NetworkFactory::Send(request::官方商城_获取列表V2{});
}

void 视图_商城::On官方商城_获取列表V2(const push::官方商城_获取列表V2& push) {
    ShowContracts(push.Items, /*display_name=*/false);
}

void 视图_商城::OnClickBuy() {
    NetworkFactory::Send(request::官方商城_购买物品{.Id = static_cast<int16_t>(*Id), .Amount = Quantity()});
}

void ShowEntryRows(ShopBase& shop, const std::vector<ShopEntryRow>& entries, const std::string& currency_name) {
    shop.ShowRightDetail = false;
    shop.ViewModelList.Rebuild([&] {
        for (const ShopEntryRow& entry : entries) {
            const auto prop = MetaTable<PropObject>::ById(entry.PropId);
            if (!prop) {
                LogDebug("没有找到 {0}", entry.PropId);
                continue;
            }
            auto row = std::make_shared<ShopItemViewModel>();
            row->Id = entry.Id;
            row->ShowItem(*prop, false);
            row->SetPrice(entry.Price, currency_name);
            row->ShowBuyAmount = true;
            shop.AddOne(row);
        }
    });
}

void UpdateEntryPrice(ShopBase& shop, int16_t id, int32_t price) {
    const auto row = shop.ViewModelList.Find([&](const ShopItemViewModel& row) { return row.Id == id; });
    if (!row) return;
    row->SetPrice(price, row->CurrencyName);
    row->ShowBuyAmount = true;
    if (row->Selected && shop.ShowRightDetail) shop.SetSinglePrice(price);
}

}  // namespace vesk
