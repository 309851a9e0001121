#pragma once

#include <cstdint>

namespace vesk {

/// The game's random source. Tests get the same numbers in every run.
class Random {
public:
    static void Seed(uint32_t seed);
    /// From `low` up to but not including `high`; `low` if that leaves nothing.
    static int32_t Range(int32_t low, int32_t high);
    static float Range(float low, float high);
};

}  // namespace vesk
