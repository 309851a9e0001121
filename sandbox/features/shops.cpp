// The shops: the sellers of the town, the shops that the server keeps, and what buying takes from the purse and
// puts in the bag. The wish and jade shops confirm an offer's row after each sale.

#include "shared/protocol/messages/shops.h"

#include "sandbox/core/prompts.h"
#include "sandbox/core/rewards.h"
#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/purse.h"
#include "shared/meta/rows/shops.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/messages/recharge.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kMostAtOnce = 99999;
/// The wish shop's offers are priced in wish crystals, which have no currency code; the table names 水晶.
constexpr int16_t k心愿水晶 = 810;

/// What the character has bought of each limited offer.
struct Purchases {
    static constexpr auto kSavedAs = "shop-purchases";
    std::map<int32_t, int32_t> bought;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Purchases, bought)
};

/// When the mall's offers were last looked at, for its dock button's dot.
struct MallSeen {
    static constexpr auto kSavedAs = "mall-seen";
    int64_t day = -1;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MallSeen, day)
};

int64_t DayNumber() {
    return (DateTime::Today() - DateTime()) / 24h;
}

int32_t PriceOf(const ShopItemObject& offer) {
    return std::max(offer.Price, 1);
}

/// A purchase of the player's that the purse can't pay in ingots leads to the recharge centre.
void PayForPurchase(Player& player, CurrencyTypeCode currency, int64_t amount) {
    if (currency == CurrencyTypeCode::元宝 && BalanceOf(player, PurseItemOf(currency)) < amount) {
        player.Push(push::打开充值{});
    }
    PayIn(player, currency, amount);
}

std::vector<MetaRow<ShopItemObject>> OffersOf(const std::string& shop_name) {
    return MetaTable<ShopItemObject>::Where([&](const ShopItemObject& row) { return row.ShopName == shop_name; });
}

std::pair<ShopQuotaType, int32_t> QuotaOf(const ShopItemObject& offer) {
    try {
        return {offer.GetShopQuotaType(1), offer.GetShopQuotaValue(1)};
    } catch (const std::invalid_argument&) {
        return {ShopQuotaType::无限购, 0};
    }
}

int32_t RemainingOf(Player& player, const ShopItemObject& offer) {
    const auto [type, value] = QuotaOf(offer);
    if (type == ShopQuotaType::无限购) return kMostAtOnce;
    return std::max(0, value - player.State<Purchases>().bought[offer.Id]);
}

ShopItemContract ContractOf(Player& player, const ShopItemObject& offer) {
    const auto [type, value] = QuotaOf(offer);
    return {.RemainAmount = RemainingOf(player, offer),
            .QuotaValue = value,
            .Price = offer.Price,
            .ShopItemId = static_cast<int16_t>(offer.Id),
            .PropId = offer.PropMeta ? offer.PropMeta->Id : int16_t{0},
            .ShopQuotaType = type,
            .Order = offer.Order,
            .CurrencyType = offer.CurrencyType};
}

std::vector<ShopItemContract> ContractsOf(Player& player, const std::string& shop_name) {
    std::vector<ShopItemContract> contracts;
    for (const auto& offer : OffersOf(shop_name)) contracts.push_back(ContractOf(player, *offer));
    return contracts;
}

std::vector<ShopEntryRow> EntriesOf(const std::string& shop_name) {
    std::vector<ShopEntryRow> entries;
    for (const auto& offer : OffersOf(shop_name)) {
        if (!offer->PropMeta) continue;
        entries.push_back(
            {.Id = static_cast<int16_t>(offer->Id), .Price = PriceOf(*offer), .PropId = offer->PropMeta->Id});
    }
    return entries;
}

const ShopItemObject& OfferIn(const std::string& shop_name, int32_t id) {
    const ShopItemObject& offer = Need(MetaTable<ShopItemObject>::ById(id), "没有这件商品");
    Require(offer.PropMeta && (shop_name.empty() || offer.ShopName == shop_name), "没有这件商品");
    return offer;
}

void Deliver(Player& player, const ShopItemObject& offer, int32_t amount) {
    GiveItem(player, offer.PropMeta->Id, amount);
    Toast(player, Format("购买成功：{0}×{1}", offer.PropMeta->Name, amount));
}

void Sell(Player& player, const ShopItemObject& offer, int32_t amount) {
    Require(amount >= 1 && amount <= kMostAtOnce, "购买数量不对");
    const bool limited = QuotaOf(offer).first != ShopQuotaType::无限购;
    Require(!limited || amount <= RemainingOf(player, offer), "已达到限购数量");
    PayForPurchase(player, offer.CurrencyType, int64_t{PriceOf(offer)} * amount);
    if (limited) player.State<Purchases>().bought[offer.Id] += amount;
    Deliver(player, offer, amount);
}

/// The shop that a currency's plus button opens.
void OpenShopFor(Player& player, const request::点击货币加号& request) {
    using enum CurrencyTypeCode;
    if (request.Currency == 银币) {
        player.Push(push::打开货币商店{"银币商店", 银币, true});
        // Its first offer is chosen when the list comes.
        const auto offers = OffersOf("银币商店");
        if (!offers.empty() && offers.front()->PropMeta) {
            player.Push(push::选中道具{.PropId = offers.front()->PropMeta->Id, .Value = 1});
        }
        return;
    }
    if (request.Currency == 元宝) return player.Push(push::打开货币商店{"元宝商城", 元宝, true});
    Toast(player, "暂无获取途径");
}

void SellStatic(Player& player, const request::静态货币商店_购买物品& request) {
    const ShopItemObject& offer = OfferIn("", request.Id);
    Sell(player, offer, request.Amount);
    player.Push(push::静态货币商店_物品更新V2{.ShopItemId = offer.Id, .RemainAmount = RemainingOf(player, offer)});
}

/// These rows carry nothing but the price, which no purchase changes: after a sale the server confirms the row as it
/// stands, which is what the client's row update reads.
template <class Update>
void ConfirmRow(Player& player, const ShopItemObject& offer) {
    player.Push(Update{.Id = static_cast<int16_t>(offer.Id), .Price = PriceOf(offer)});
}

const Feature shops([] {
    OnRequest(
        [](Player& player, const request::ShopBuy& request) { Sell(player, OfferIn("", request.Id), request.Amount); });
    AddNpcMenuEntry("药店石老板", "买药", [](Player& player) { OpenNode(player, "其他", "药店"); });
    AddNpcMenuEntry("杂货张老板", "看看货物", [](Player& player) { OpenNode(player, "其他", "杂货店"); });

    OnRequest(OpenShopFor);
    OnRequest([](Player& player, const request::静态货币商店_获取列表V2& request) {
        player.Push(push::静态货币商店_获取列表V2{.Items = ContractsOf(player, request.ShopName)});
    });
    OnRequest(SellStatic);

    OnRequest<request::官方商城_获取列表V2>([](Player& player) {
        player.State<MallSeen>().day = DayNumber();
        player.Push(push::官方商城_获取列表V2{.Items = ContractsOf(player, "元宝商城")});
    });
    OnRequest([](Player& player, const request::官方商城_购买物品& request) {
        Sell(player, OfferIn("元宝商城", request.Id), request.Amount);
        player.Push(push::官方商城_物品更新{});
        player.Push(push::官方商城_获取列表V2{.Items = ContractsOf(player, "元宝商城")});
    });
    // The mall's dot: its offers, not looked at today.
    AddButtonDot<push::红点_商城按钮>([](Player& player) { return player.State<MallSeen>().day != DayNumber(); });

    OnRequest<request::心愿商店_获取列表>(
        [](Player& player) { player.Push(push::心愿商店_获取列表{.Items = EntriesOf("心愿商店")}); });
    OnRequest([](Player& player, const request::心愿商店_购买物品& request) {
        const ShopItemObject& offer = OfferIn("心愿商店", request.Id);
        Require(request.Amount >= 1 && request.Amount <= kMostAtOnce, "购买数量不对");
        Pay(player, k心愿水晶, int64_t{PriceOf(offer)} * request.Amount);
        Deliver(player, offer, request.Amount);
        ConfirmRow<push::心愿商店_物品更新>(player, offer);
    });
    OnRequest<request::玉石商店_获取列表>(
        [](Player& player) { player.Push(push::玉石商店_获取列表{.Items = EntriesOf("玉石商店")}); });
    OnRequest([](Player& player, const request::玉石商店_购买物品& request) {
        const ShopItemObject& offer = OfferIn("玉石商店", request.Id);
        Sell(player, offer, request.Amount);
        ConfirmRow<push::玉石商店_物品更新>(player, offer);
    });
});

}  // namespace
}  // namespace vesk::sandbox
