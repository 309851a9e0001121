#pragma once

namespace vesk {

/// Adds both markets: the trade market's goods, stall, two offer editors and records, and the bazaar's.
void RegisterMarket();

}  // namespace vesk
