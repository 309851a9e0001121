/*
 * Draws whole and fractional numbers from one generator, so a draw of either kind shifts those
 * that follow.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/statics.h"

namespace vesk {
namespace {

Static<std::mt19937> source;

}  // namespace

void Random::Seed(uint32_t seed) {
    source->seed(seed);
}

int32_t Random::Range(int32_t low, int32_t high) {
    // The distribution includes both ends: 0 and 3 give 0, 1 or 2.
    return low < high ? std::uniform_int_distribution(low, high - 1)(*source) : low;
}

float Random::Range(float low, float high) {
    return low + (high - low) * std::generate_canonical<float, 24>(*source);
}

}  // namespace vesk
