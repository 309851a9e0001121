#pragma once

#include <cstdint>
#include <vector>

#include "foundation/text/enum.h"

namespace vesk {

inline constexpr int kSampleRate = 22'050;

using Samples = std::vector<float>;

VESK_ENUM(Instrument, uint8_t, Strings, Flute, Drum, Gong, Bell, Block, Blade, Wind);

/// One note. The flute and the wind last for `seconds`; what is plucked or struck rings out by itself.
Samples PlayNote(Instrument instrument, double hertz, double seconds);

}  // namespace vesk
