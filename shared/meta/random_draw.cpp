/*
 * Draws integers straight from a std::random_device, so there is no seed or engine state to keep
 * between calls.
 */
#include "shared/meta/random_draw.h"

#include <random>
#include <stdexcept>

#include "foundation/text/format.h"

namespace vesk {

int32_t DrawBetween(int32_t min, int32_t max) {
    if (max < min) throw std::invalid_argument(Format("the range from {0} to {1} is empty", min, max));
    std::random_device source;
    return std::uniform_int_distribution(min, max)(source);
}

int32_t DrawBelow(int32_t min, int32_t max) {
    // (3, 7) draws from 3 to 6 and (3, 3) gives 3; a `max` below `min` is passed on unchanged, so
    // that DrawBetween throws.
    return DrawBetween(min, max > min ? max - 1 : max);
}

}  // namespace vesk
