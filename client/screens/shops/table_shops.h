#pragma once

#include "client/screens/shops/shop.h"
#include "client/world/hero/hero_manager.h"
#include "shared/meta/rows/shops.h"
#include "shared/meta/rows/world.h"
#include "shared/protocol/messages/currency.h"
#include "shared/protocol/messages/shops.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

/// A shop whose offers are rows of the static shop table, bought with the top-level `ShopBuy`.
class TableShop : public ShopBase {
public:
    void OnClickBuy() override { NetworkFactory::Send(request::ShopBuy{.Id = Id, .Amount = Quantity()}); }

protected:
    void ShowRows(const std::vector<MetaRow<ShopItemObject>>& rows);
    // The list is the table's; what the player has comes from the server.
    void OnShowStart() override { NetworkFactory::Send(request::货币_更新{}); }
};

/// The goods of one seller of the map. It closes when the hero walks 5 units from the seller, or leaves the map; a
/// seller that the map table lacks never closes it.
class NpcShop : public TableShop {
public:
    std::string SellerName;
    MetaRow<NpcObject> seller;

protected:
    void OnStart() override;

private:
    void OnHeroPositionChanged(Vector position);
    void On加载地图(const push::加载地图& push);
    void Close();

    SignalHandler<Vector> position_{this, HeroManager::OnHeroPositionChanged, &NpcShop::OnHeroPositionChanged};
    PushHandler map_{this, &NpcShop::On加载地图};
};

/// The pharmacy in the town.
class 视图_药店 final : public BaseViewModel<视图_药店, NpcShop> {
public:
    视图_药店();
};

/// The general store in the town.
class 视图_杂货店 final : public BaseViewModel<视图_杂货店, NpcShop> {
public:
    视图_杂货店();
};

/// The goods of one named shop of the table, such as the one for faction-battle scores.
class 视图_货币商店 final : public BaseViewModel<视图_货币商店, TableShop> {
public:
    Property<std::string> ShopName{this, "ShopName"};
    /// Never read.
    std::string SellerName;

    /// Opens the shop's node and fills the screen with that shop's goods; without any it keeps the last shop's.
    static void Show(const std::string& shop_name);
    void ShowItems(const std::string& shop_name, const std::vector<MetaRow<ShopItemObject>>& rows);
};

}  // namespace vesk
