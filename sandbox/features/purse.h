#pragma once

#include "sandbox/feature.h"

// A character's money: the rows of the item table whose kind is 货币, such as 元宝 and 银币. `GiveItem` adds to it.

namespace vesk::sandbox {

int64_t BalanceOf(Player& player, int16_t currency);
/// Refuses, naming the currency, if the purse holds less.
void Pay(Player& player, int16_t currency, int64_t amount);
/// Pays with the item if the bag has enough of it, or else with the currency; refuses if neither is enough.
void PayWithItemOr(Player& player, int16_t item, int32_t items, int16_t currency, int64_t amount);

/// Raised after a balance has changed, with the currency.
inline Hook<Player&, int16_t> OnPurseChanged;

}  // namespace vesk::sandbox
