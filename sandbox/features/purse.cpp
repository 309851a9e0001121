// The purse: what a character has of each currency.

#include "sandbox/features/purse.h"

#include "sandbox/features/inventory.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

// Keeps each character's balances as saved state, starting with 3000 元宝 and 50000 银币. Currency
// comes in through the item-giving hook, which `Earn` answers, and goes out through `Pay`, which
// checks the balance before it touches it. Both raise `OnPurseChanged` only after the balance has
// moved, so a listener that calls `BalanceOf` reads the new amount. A currency without an entry
// counts as zero.
struct Purse {
    static constexpr auto kSavedAs = "purse";
    std::map<int16_t, int64_t> balances{{static_cast<int16_t>(PropType::元宝), 3000},
                                        {static_cast<int16_t>(PropType::银币), 50000}};

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Purse, balances)
};

bool IsCurrency(int16_t id) {
    const auto meta = MetaTable<PropObject>::ById(id);
    return meta && meta->Kind() == PropKind::货币;
}

std::string NameOf(int16_t currency) {
    const auto meta = MetaTable<PropObject>::ById(currency);
    return meta ? meta->DisplayName() : "货币";
}

void Earn(Player& player, int16_t item, int32_t amount) {
    // The hook reports ordinary items too, so whatever is not a currency is passed over here
    // rather than refused.
    if (!IsCurrency(item) || amount <= 0) return;
    player.State<Purse>().balances[item] += amount;
    OnPurseChanged.Raise(player, item, TransactionTypeCode::未知);
}

const Feature purse([] { OnGiveItem(Earn); });

}  // namespace

int64_t BalanceOf(Player& player, int16_t currency) {
    const auto& balances = player.State<Purse>().balances;
    const auto found = balances.find(currency);
    return found == balances.end() ? 0 : found->second;
}

void Pay(Player& player, int16_t currency, int64_t amount, TransactionTypeCode reason) {
    // A negative amount would pass the balance check and then add money when subtracted.
    Require(amount >= 0, "数量不对");
    if (BalanceOf(player, currency) < amount) {
        // The client offers where more strength comes from (ingots lead to the recharge centre only from a shop).
        if (currency == static_cast<int16_t>(PropType::体力)) {
            player.Push(push::提醒体力不足{});
            throw Refusal("体力不足，体力随时间慢慢恢复，也可以饮用体力药水补充");
        }
        throw Refusal(NameOf(currency) + "不足");
    }
    // Paying nothing succeeds without an entry in the map or a raised hook, so listeners see real
    // changes only.
    if (amount == 0) return;
    player.State<Purse>().balances[currency] -= amount;
    OnPurseChanged.Raise(player, currency, reason);
}

void PayWithItemOr(Player& player, int16_t item, int32_t items, int16_t currency, int64_t amount,
                   TransactionTypeCode reason) {
    // The two are never mixed: with 3 items where 5 are asked, the bag is left alone and the
    // currency pays the full amount.
    if (CountItems(player, item) >= items) return TakeItems(player, item, items);
    Pay(player, currency, amount, reason);
}

}  // namespace vesk::sandbox
