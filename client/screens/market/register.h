#pragma once

namespace vesk {

/// Adds the trade market: goods, stall, the two offer editors and the records.
void RegisterMarket();

}  // namespace vesk
