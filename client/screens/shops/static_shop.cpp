/*
 * Opens one currency's shop by name and fills it from what the server sends back. Buttons go
 * through `ShopLoader`, while a plus button only asks the server, whose push then names the shop.
 * Both ways end in `ShowShopAsync`, which stores name and currency before `OnShowStart` asks for
 * the list. The list's arrival fills the offers, and later pushes correct single offers or choose
 * one.
 */
#include "client/screens/shops/static_shop.h"

#include "client/net/currency.h"
#include "client/net/game_manager.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/view_loader.h"
#include "foundation/text/rich_text.h"

namespace vesk {
namespace {

constexpr const char* kGraph = "其他";

/// The shops that the list of other shops leads to.
struct OtherShop {
    const char* title;
    const char* shop_name;
    CurrencyTypeCode currency;
};
// The order matters: `OnStart` makes one button for each entry, and `OnShowStart` pairs them again
// by index. `shop_name` is what the server is asked for, and may differ from the title: "帮贡商店"
// opens "帮贡".
constexpr OtherShop kOtherShops[] = {{"银币商店", "银币商店", CurrencyTypeCode::银币},
                                     {"元宝商城", "元宝商城", CurrencyTypeCode::元宝},
                                     {"帮贡商店", "帮贡", CurrencyTypeCode::帮贡},
                                     {"帮战积分商店", "帮战积分", CurrencyTypeCode::帮战积分}};

/// A name from the server, cut as any title is.
std::string TitleOf(const std::string& shop_name) {
    if (shop_name.empty()) return "商店";
    // The test keeps the suffix from doubling: "帮贡" becomes "帮贡商店", while "银币商店" and "元宝商城" stay
    // as they are.
    const bool named = shop_name.ends_with("商店") || shop_name.ends_with("商城");
    return ShownText(named ? shop_name : shop_name + "商店", kLongestShownName);
}

}  // namespace

void 视图_静态货币商店::ShowShop(std::string shop_name, CurrencyTypeCode currency) {
    GameManager::Run(ShowShopAsync(std::move(shop_name), currency));
}

// The name is taken by value because the routine goes on after its caller has returned.
Routine 视图_静态货币商店::ShowShopAsync(std::string shop_name, CurrencyTypeCode currency) {
    co_await GraphNodeLoader::LoadNodeByNameAsync(kGraph, *TargetNodeName);
    if (!Instance) co_return;
    Instance->ShopName = shop_name;
    Instance->CurrencyType = currency;
    NetworkFactory::Send(request::货币_更新{});
    // A shop already on show gets its new title and list here. `OnShowStart` reads `ShopName`, so
    // the fields must be set first.
    if (Instance->IsVisible()) Instance->OnShowStart();
}

Routine 视图_静态货币商店::ShopLoader(std::string shop_name, CurrencyTypeCode currency, bool show_other) {
    co_await UiDependencyLoader::LoadDependencyByNodeName(kGraph, kNode);
    if (!Instance) co_return;
    Instance->ShowOtherShopList = false;
    if (show_other) Instance->ShowOtherShopList = true;
    ShowShop(std::move(shop_name), currency);
}

Routine 视图_静态货币商店::ClickCurrencyButton(CurrencyTypeCode currency, bool is_plus, std::string target_node_name) {
    co_await UiDependencyLoader::LoadDependencyByNodeName(kGraph, kNode);
    // Set before the request goes out, because the push that answers it leads to `ShowShopAsync`,
    // which loads whatever node is named here.
    TargetNodeName = target_node_name.empty() ? std::string(kNode) : std::move(target_node_name);
    NetworkFactory::Send(request::点击货币加号{.Currency = currency, .IsPlus = is_plus});
}

void 视图_静态货币商店::OnStart() {
    OtherShops.Rebuild([&] {
        for (const OtherShop& shop : kOtherShops) {
            const auto row = OtherShops.Emplace();
            row->Title = shop.title;
            row->ClickCommand = [shop] { GameManager::Run(ShopLoader(shop.shop_name, shop.currency, true)); };
        }
    });
}

void 视图_静态货币商店::OnShowStart() {
    ShowRightDetail = false;
    Title = TitleOf(ShopName);
    // Compares the shop's name, not its title. A shop outside the table leaves no button selected.
    for (size_t i = 0; i < OtherShops.size() && i < std::size(kOtherShops); ++i)
        OtherShops[i]->Selected = kOtherShops[i].shop_name == *ShopName;
    NetworkFactory::Send(request::静态货币商店_获取列表V2{.ShopName = ShopName});
}

void 视图_静态货币商店::On打开货币商店(const push::打开货币商店& push) {
    ShowOtherShopList = push.ShowOther;
    // Set at once, as `ShowShopAsync` sets it only after its node has loaded, and balances that
    // come in between are read by this currency.
    CurrencyType = push.CurrencyType;
    ShowShop(push.ShopName, push.CurrencyType);
}

void 视图_静态货币商店::On静态货币商店_获取列表V2(const push::静态货币商店_获取列表V2& push) {
    ShowContracts(push.Items, /*display_names=*/true);
    // Must follow `ShowContracts`, which leaves nothing chosen.
    SelectTarget();
}

void 视图_静态货币商店::OnBalances(const push::货币_更新& push) {
    CurrencyValue = 0;
    CurrencyValue = BalanceOf(push, CurrencyType);
    LogDebug("CurrencyValue is {0}", CurrencyValue);
}

void 视图_静态货币商店::On静态货币商店_物品更新V2(const push::静态货币商店_物品更新V2& push) {
    // The offer is changed even when its row is not made yet, so that a row made later starts from
    // the new remainder. The panel keeps its own copy of the limit's text, so the chosen row's is
    // copied over.
    UpdateOffer(push.ShopItemId, [&](ShopOffer& offer, ShopItemViewModel* row) {
        offer.remaining = push.RemainAmount;
        if (!row) return;
        row->SetQuota(offer.quota_type, offer.quota_value, offer.remaining);
        if (row->Selected) QuotaText = row->QuotaText;
    });
}

void 视图_静态货币商店::On选中道具(const push::选中道具& push) {
    select_target_prop_id_ = push.PropId;
    SelectTarget();
}

// The target and the list may come in either order: a target without its offer waits for the next
// list. It is kept after use, so each new list chooses it again; 0 means no target.
void 视图_静态货币商店::SelectTarget() {
    if (select_target_prop_id_ == 0) return;
    const auto index =
        ViewModelList.FindEntry([&](const ShopOffer& offer) { return offer.prop_id == select_target_prop_id_; });
    if (index) OnClickItem(*ViewModelList[*index]);
}

void 视图_静态货币商店::OnClickBuy() {
    NetworkFactory::Send(request::静态货币商店_购买物品{.Id = static_cast<int16_t>(*Id), .Amount = Quantity()});
}

}  // namespace vesk
