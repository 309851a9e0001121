#pragma once

#include "shared/codes/trade_codes.h"
#include "shared/protocol/messages/currency.h"

namespace vesk {

/// What a currency push says of one currency: 0 for one that it doesn't carry, or that no balance belongs to.
int64_t BalanceOf(const push::货币_更新& push, CurrencyTypeCode currency);

}  // namespace vesk
