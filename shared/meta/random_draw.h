#pragma once

#include <cstdint>

namespace vesk {

/// A uniform draw with both ends included. Throws std::invalid_argument if `max` is below `min`.
int32_t DrawBetween(int32_t min, int32_t max);
/// The same without `max`, unless it equals `min`.
int32_t DrawBelow(int32_t min, int32_t max);

}  // namespace vesk
