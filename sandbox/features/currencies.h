#pragma once

#include "sandbox/feature.h"
#include "shared/codes/trade_codes.h"

// The currencies as the client names them, kept in the purse.

namespace vesk::sandbox {

/// The purse's item for a currency; 0 for one that it doesn't keep.
int16_t PurseItemOf(CurrencyTypeCode currency);
/// Refuses, naming the currency, if the purse holds less.
void PayIn(Player& player, CurrencyTypeCode currency, int64_t amount);
/// Every balance, as the currency bar and the shops read them.
void SendBalances(Player& player);

}  // namespace vesk::sandbox
