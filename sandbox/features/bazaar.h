#pragma once

#include <optional>

#include "sandbox/feature.h"

// The bazaar, where players sell items to each other for real money. Its orders are paid as the recharge centre's are.

namespace vesk::sandbox {

/// The fen that an order of so many of a bazaar offer costs, once it is recorded for delivery; none if the serial
/// names no bazaar offer. Refuses an order that can't be met.
std::optional<int64_t> OrderFromBazaar(Player& buyer, const std::string& sn, int32_t amount);

/// Hands over what the buyer has paid for on the bazaar, as far as the offers still hold it, and pays the sellers.
void DeliverBazaar(Player& buyer);

}  // namespace vesk::sandbox
