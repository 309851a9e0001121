// The shops: the sellers of the town, and what buying takes from the purse and puts in the bag.

#include "shared/protocol/messages/shops.h"

#include "sandbox/core/prompts.h"
#include "sandbox/core/rewards.h"
#include "sandbox/features/currencies.h"
#include "shared/meta/rows/shops.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kMostAtOnce = 99999;

void Sell(Player& player, const PropObject& prop, CurrencyTypeCode currency, int64_t price, int32_t amount) {
    Require(amount >= 1 && amount <= kMostAtOnce, "购买数量不对");
    PayIn(player, currency, std::max<int64_t>(price, 1) * amount);
    GiveItem(player, prop.Id, amount);
    Toast(player, Format("购买成功：{0}×{1}", prop.Name, amount));
}

void BuyFromTable(Player& player, const request::ShopBuy& request) {
    const ShopItemObject& offer = Need(MetaTable<ShopItemObject>::ById(request.Id), "没有这件商品");
    Require(static_cast<bool>(offer.PropMeta), "没有这件商品");
    Sell(player, *offer.PropMeta, offer.CurrencyType, offer.Price, request.Amount);
}

const Feature shops([] {
    OnRequest(BuyFromTable);
    AddNpcMenuEntry("药店石老板", "买药", [](Player& player) { OpenNode(player, "其他", "药店"); });
    AddNpcMenuEntry("杂货张老板", "看看货物", [](Player& player) { OpenNode(player, "其他", "杂货店"); });
});

}  // namespace
}  // namespace vesk::sandbox
