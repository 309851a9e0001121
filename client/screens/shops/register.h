#pragma once

namespace vesk {

/// Adds the screens of shops and rewards.
void RegisterShops();

}  // namespace vesk
