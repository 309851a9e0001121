#pragma once

#include "sandbox/feature.h"
#include "shared/codes/trade_codes.h"

// A character's money: the rows of the item table whose kind is 货币, such as 元宝 and 银币. `GiveItem` adds to it.

namespace vesk::sandbox {

int64_t BalanceOf(Player& player, int16_t currency);
/// Refuses, naming the currency, if the purse holds less. The reason is what the ingot log calls the payment; 未知
/// leaves it to say that the system took it.
void Pay(Player& player, int16_t currency, int64_t amount, TransactionTypeCode reason = TransactionTypeCode::未知);
/// Pays with the item if the bag has enough of it, or else with the currency; refuses if neither is enough.
void PayWithItemOr(Player& player, int16_t item, int32_t items, int16_t currency, int64_t amount,
                   TransactionTypeCode reason = TransactionTypeCode::未知);

/// Raised after a balance has changed, with the currency and the reason of a payment (未知 for anything else).
inline Hook<Player&, int16_t, TransactionTypeCode> OnPurseChanged;

}  // namespace vesk::sandbox
