#pragma once

namespace vesk {

/// Adds the screens of the market.
void RegisterMarket();

}  // namespace vesk
