#pragma once

namespace vesk {

/// Adds the bazaar's screens.
void RegisterBazaar();

}  // namespace vesk
