/*
 * Fills shops from the static table instead of a list sent by the server. A seller's shop picks
 * its rows by seller once, at its start, and the currency shop picks them by shop name at each
 * `Show`; both pass them to `ShowRows`. A seller's shop also follows the hero's position and map
 * to close itself.
 */
#include "client/screens/shops/table_shops.h"

#include "client/ui/framework/navigation.h"

namespace vesk {
namespace {

/// On either axis; the hero's position comes in whole units.
constexpr float kWalkAwayDistance = 5;

}  // namespace

void TableShop::ShowRows(const std::vector<MetaRow<ShopItemObject>>& rows) {
    std::vector<ShopOffer> offers;
    for (const auto& offer : rows) {
        if (!offer->PropMeta) continue;
        // No limit is filled in, so these offers keep the default of unlimited buying.
        offers.push_back({.id = offer->Id,
                          .prop_id = offer->PropMeta->Id,
                          .price = offer->Price,
                          .order = offer->Order,
                          .currency = offer->CurrencyType});
    }
    ShowOffers(std::move(offers));
}

void NpcShop::OnStart() {
    ShowRows(MetaTable<ShopItemObject>::Where([&](const ShopItemObject& row) { return row.SellerName == SellerName; }));
    seller = MetaTable<NpcObject>::ByName(SellerName);
}

void NpcShop::OnHeroPositionChanged(Vector position) {
    // The handlers are members and so outlast a showing; without the visibility test a hidden shop
    // would load the default node over another screen.
    if (!seller || !IsVisible()) return;
    // Each axis counts alone: with the seller at (10, 10), a hero at (14, 14) keeps the shop open
    // and one at (15, 10) closes it.
    if (std::abs(position.X - seller->Position.X) >= kWalkAwayDistance ||
        std::abs(position.Y - seller->Position.Y) >= kWalkAwayDistance)
        Close();
}

void NpcShop::On加载地图(const push::加载地图& push) {
    if (!seller || !seller->Map || !IsVisible()) return;
    if (push.MapId != seller->Map->Id) Close();
}

void NpcShop::Close() {
    GraphNodeLoader::LoadNode("其他", "default");
}

视图_药店::视图_药店() {
    // Set in the constructor because `OnStart` looks up both the goods and the seller by it.
    SellerName = "药店石老板";
    Title = "回春堂";
}

视图_杂货店::视图_杂货店() {
    SellerName = "杂货张老板";
    Title = "百宝杂货";
}

void 视图_货币商店::Show(const std::string& shop_name) {
    LogDebug("--- {0}", shop_name);
    GraphNodeLoader::LoadNode(nodes::货币商店);
    const auto rows =
        MetaTable<ShopItemObject>::Where([&](const ShopItemObject& row) { return row.ShopName == shop_name; });
    if (rows.empty()) return LogError("未找到商店:{0}", shop_name);
    if (Instance) Instance->ShowItems(shop_name, rows);
}

void 视图_货币商店::ShowItems(const std::string& shop_name, const std::vector<MetaRow<ShopItemObject>>& rows) {
    ShopName = shop_name;
    Title = shop_name;
    ShowRows(rows);
}

}  // namespace vesk
